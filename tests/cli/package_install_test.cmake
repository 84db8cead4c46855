# A package received on a USB stick: the named tables replace the old ones, a name that leaves
# the data directory writes nothing, other files stay, and a package cut short still writes its
# last table to the end.
include(${HELPERS})

set(data ${WORK}/data)
file(COPY ${FIXTURES}/install/before/ DESTINATION ${data})

cli_run(0 package install ${FIXTURES}/install/package.pk --data ${data})
expect_contains("${CLI_ERR}" "..\\x.tab")
expect_contains("${CLI_OUT}" "3 arquivo(s)")

expect_folder(${data} font.ini lista.tab tjsp.tab viduvida13.tab)
expect_folder(${WORK} data)
foreach(table lista.tab tjsp.tab viduvida13.tab)
    expect_same_bytes(${data}/${table} ${FIXTURES}/install/expected/${table})
endforeach()
expect_same_bytes(${data}/font.ini ${FIXTURES}/install/before/font.ini)
