# Every example calculation re-run by `quorvel-cli report --planilha`, its workbook read back
# and compared with its report (check_report_workbook.py); the same through the demonstration;
# the option's refusals. In a build without spreadsheets, the option fails with its message and
# writes no report.
#   cmake -DCLI=... -DPYTHON=... -DCHECK=... -DSOURCE=... -DWORK=... -DWRITER=ON|OFF -P ...
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected)
    execute_process(COMMAND ${CLI} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT code STREQUAL "${expected}")
        message(FATAL_ERROR "quorvel-cli ${ARGN}: exit ${code}, expected ${expected}\n${err}")
    endif()
    set(ERR "${err}" PARENT_SCOPE)
endfunction()

set(examples ${SOURCE}/examples)
file(GLOB calculations ${examples}/calculos/*)
list(LENGTH calculations count)
if(count LESS 11)
    message(FATAL_ERROR "expected the 11 example calculations, found ${count}")
endif()

if(NOT WRITER)
    file(COPY ${examples}/data/ DESTINATION ${WORK}/data)
    list(GET calculations 0 calculation)
    run(1 report ${calculation} --data ${WORK}/data -o ${WORK}/relatorio.html
        --planilha ${WORK}/planilha.xlsx)
    if(NOT ERR MATCHES "compilada sem a grava")
        message(FATAL_ERROR "no word of the missing spreadsheet support: ${ERR}")
    endif()
    if(EXISTS ${WORK}/relatorio.html OR EXISTS ${WORK}/planilha.xlsx)
        message(FATAL_ERROR "a build without spreadsheets ran the calculation anyway")
    endif()
    return()
endif()

set(failures "")
foreach(calculation ${calculations})
    get_filename_component(name ${calculation} NAME)
    file(REMOVE_RECURSE ${WORK}/data)
    file(COPY ${examples}/data/ DESTINATION ${WORK}/data)
    run(0 report ${calculation} --data ${WORK}/data -o ${WORK}/${name}.html
        --planilha ${WORK}/${name}.xlsx)
    execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK}/${name}.html ${WORK}/${name}.xlsx
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message(STATUS "${out}")
    if(code)
        string(APPEND failures "\n${name}:\n${out}")
    endif()
endforeach()

# The demonstration's report lives in a folder removed at the end: the workbook is made first.
list(GET calculations 0 calculation)
run(0 report --demonstracao ${calculation} -o ${WORK}/demonstracao.html
    --planilha ${WORK}/demonstracao.xlsx)
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK}/demonstracao.html ${WORK}/demonstracao.xlsx
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(code)
    string(APPEND failures "\ndemonstration:\n${out}")
endif()

# Refusals, before anything runs: only .xlsx names, never over the calculation or the report.
file(REMOVE_RECURSE ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${WORK}/data)
file(COPY ${calculation} DESTINATION ${WORK}/refused)
get_filename_component(name ${calculation} NAME)
set(copy ${WORK}/refused/${name})
file(READ ${copy} before HEX)
foreach(target "${WORK}/refused/planilha.html" "${copy}" "${WORK}/refused/relatorio.html")
    run(2 report ${copy} --data ${WORK}/data -o ${WORK}/refused/relatorio.html --planilha ${target})
endforeach()
run(2 report ${copy} --data ${WORK}/data --planilha)
run(2 report ${copy} --data ${WORK}/data --planilha ${WORK}/a.xlsx --planilha ${WORK}/b.xlsx)
file(READ ${copy} after HEX)
if(NOT before STREQUAL after OR EXISTS ${WORK}/refused/relatorio.html)
    message(FATAL_ERROR "a refused --planilha changed the calculation or wrote a report")
endif()
# A folder that does not exist: the report is done, the spreadsheet fails naming its file.
run(1 report ${copy} --data ${WORK}/data --planilha ${WORK}/falta/planilha.xlsx)
if(NOT ERR MATCHES "planilha.xlsx")
    message(FATAL_ERROR "the failure does not name the spreadsheet: ${ERR}")
endif()

if(failures)
    message(FATAL_ERROR "workbooks that differ from their reports:${failures}")
endif()
