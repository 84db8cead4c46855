# What cannot be read, or does not fit in memory, is said in Portuguese: never the name of a
# C++ exception.
include(${HELPERS})

function(expect_no_exception_name text)
    if(text MATCHES "std::|bad_alloc|basic_string")
        message(FATAL_ERROR "raw exception name in: ${text}")
    endif()
endfunction()

set(data ${WORK}/data)
file(MAKE_DIRECTORY ${data} ${WORK}/pasta)

# A folder given where a file is expected.
cli_run(1 tabela importar ${WORK}/pasta --tabela jf.tab --layout A --data ${data})
expect_contains("${CLI_ERR}" "é uma pasta, não um arquivo")
expect_no_exception_name("${CLI_ERR}")
expect_folder(${data})

# A package far larger than the memory the command may take (a virtual-memory limit of 64 MB
# for a table of 22 MB, which the package build holds several times over).
if(UNIX)
    file(WRITE ${WORK}/tables/a.tab "01/1990\t1,0\t\r\n")
    string(REPEAT "01/1990\t1,0000\t1,0000\t1,0000\t1,0000\t1,0000\t1,0000\tCr$\t\r\n" 2000 block)
    foreach(i RANGE 1 200)
        file(APPEND ${WORK}/tables/a.tab "${block}")
    endforeach()
    execute_process(COMMAND sh -c "ulimit -v 65536 && exec \"$0\" \"$@\"" ${CLI} package build
                            ${WORK}/tables -o ${WORK}/grande.pk
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    expect_equal("${code}" "1")
    expect_contains("${err}" "a memória acabou")
    expect_no_exception_name("${err}")
endif()
