# Building a package from a folder of tables: a heading that counts the files, then every file
# sorted by name with its lines ended by CR LF and a "*"; the installer gives the tables back.
include(${HELPERS})

cli_run(0 package build ${FIXTURES}/build/tables -o ${WORK}/package.pk)
expect_same_bytes(${WORK}/package.pk ${FIXTURES}/build/expected.pk)

file(MAKE_DIRECTORY ${WORK}/data)
cli_run(0 package install ${WORK}/package.pk --data ${WORK}/data)
expect_folder(${WORK}/data "Tribunal de Justiça São Paulo.tab" a.tab lf.tab)
expect_same_bytes("${WORK}/data/Tribunal de Justiça São Paulo.tab"
                  "${FIXTURES}/build/tables/Tribunal de Justiça São Paulo.tab")

# Written into the folder it is built from, a rebuilt package does not carry the old one, nor
# the update server setting of this computer, which every install refuses.
file(COPY ${FIXTURES}/build/tables DESTINATION ${WORK})
file(WRITE ${WORK}/tables/servidor.ini "[servidor]\r\nendereco=http://elsewhere\r\n")
cli_run(0 package build ${WORK}/tables -o ${WORK}/tables/package.pk)
cli_run(0 package build ${WORK}/tables -o ${WORK}/tables/package.pk)
expect_same_bytes(${WORK}/tables/package.pk ${FIXTURES}/build/expected.pk)
