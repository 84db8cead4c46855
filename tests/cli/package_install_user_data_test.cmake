# Without --data the tables go to the user's data directory, the same folder the programs use
# (QUORVEL_APPDATA replaces the per-user roaming folder); a missing one is not created.
include(${HELPERS})

set(ENV{QUORVEL_APPDATA} ${WORK}/roaming)
cli_run(1 package install ${FIXTURES}/install/package.pk)
expect_folder(${WORK})

file(MAKE_DIRECTORY ${WORK}/roaming/Quorvel/viduvida)
cli_run(0 package install ${FIXTURES}/install/package.pk)
expect_same_bytes(${WORK}/roaming/Quorvel/viduvida/lista.tab
                  ${FIXTURES}/install/expected/lista.tab)
