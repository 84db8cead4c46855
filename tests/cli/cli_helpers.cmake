# Helpers for the quorvel-cli end-to-end tests. Each check stops the test with FATAL_ERROR.

# The scratch folder starts empty on every run.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# cli_run(<expected exit code> <arguments>...): runs quorvel-cli; its output is left in
# CLI_OUT and CLI_ERR, and in CLI_MESSAGES standard error without the report command's line that
# names the tables it used (it carries the scratch folder's path).
function(cli_run expected)
    execute_process(COMMAND ${CLI} ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code STREQUAL "${expected}")
        message(FATAL_ERROR "quorvel-cli ${ARGN}: exit ${code}, expected ${expected}\n"
                            "stdout: ${out}\nstderr: ${err}")
    endif()
    set(CLI_OUT "${out}" PARENT_SCOPE)
    set(CLI_ERR "${err}" PARENT_SCOPE)
    string(REGEX REPLACE "quorvel-cli: tabelas usadas [^\n]*\n" "" messages "${err}")
    set(CLI_MESSAGES "${messages}" PARENT_SCOPE)
endfunction()

# expect_same_bytes(<actual file> <expected file>)
function(expect_same_bytes actual expected)
    if(NOT EXISTS ${actual})
        message(FATAL_ERROR "missing file ${actual}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                    RESULT_VARIABLE different)
    if(different)
        file(READ ${actual} got HEX)
        file(READ ${expected} want HEX)
        message(FATAL_ERROR "${actual} differs from ${expected}\n got: ${got}\nwant: ${want}")
    endif()
endfunction()

# expect_folder(<folder> <name>...): the folder holds exactly these entries.
function(expect_folder folder)
    file(GLOB entries RELATIVE ${folder} ${folder}/*)
    list(SORT entries)
    set(wanted ${ARGN})
    list(SORT wanted)
    if(NOT "${entries}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${folder} holds [${entries}], expected [${wanted}]")
    endif()
endfunction()

# expect_contains(<text> <part>)
function(expect_contains text part)
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "expected \"${part}\" in:\n${text}")
    endif()
endfunction()

# expect_only_tables_line(<standard error>): the report command said nothing but its one line
# on the tables it computed with.
function(expect_only_tables_line text)
    if(NOT text MATCHES "^quorvel-cli: tabelas usadas \\(pasta [^\n]*\\.\n$")
        message(FATAL_ERROR "unexpected messages: [${text}]")
    endif()
endfunction()

# Fails unless text is exactly expected.
function(expect_equal text expected)
    if(NOT "${text}" STREQUAL "${expected}")
        message(FATAL_ERROR "expected [${expected}]\n     got [${text}]")
    endif()
endfunction()
