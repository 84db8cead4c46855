# quorvel-cli lote writes resumo.xlsx beside resumo.csv, the same lines with the amounts as
# numbers (check_batch_summary.py reads it back); with --planilha each computed saver's report
# as a workbook too, none for a refused row. In a build without spreadsheets there is no
# resumo.xlsx and --planilha fails before anything is computed.
#   cmake -DCLI=... -DPYTHON=... -DCHECK=... -DSOURCE=... -DWORK=... -DWRITER=ON|OFF -P ...
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SOURCE}/examples/data/ DESTINATION ${WORK}/data)
set(model ${SOURCE}/examples/calculos/poupanca_diaria_bresser_verao.exp30)
file(WRITE ${WORK}/poupadores.csv
     "nome;dia;Plano Bresser;Plano Verão\nAna;10;5.000,00;12.000,00\nBia;40;;7,50\n"
     "Caio;3;1.000,00;2,00\n")
execute_process(COMMAND ${CLI} lote ${model} ${WORK}/poupadores.csv -o ${WORK}/saida
                        --data ${WORK}/data --planilha
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT WRITER)
    if(NOT code EQUAL 1 OR EXISTS ${WORK}/saida)
        message(FATAL_ERROR "--planilha without spreadsheets: exit ${code}\n${err}")
    endif()
    return()
endif()
if(NOT code EQUAL 1)
    message(FATAL_ERROR "quorvel-cli lote --planilha with a refused row: exit ${code}\n${err}")
endif()
file(GLOB written RELATIVE ${WORK}/saida ${WORK}/saida/*.xlsx)
list(SORT written)
if(NOT "${written}" STREQUAL "00002_Ana.xlsx;00004_Caio.xlsx;resumo.xlsx")
    message(FATAL_ERROR "workbooks written: ${written}")
endif()
execute_process(COMMAND ${PYTHON} ${CHECK} ${WORK}/saida/resumo.csv ${WORK}/saida/resumo.xlsx
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "resumo.xlsx is not resumo.csv:\n${out}${err}")
endif()

# One task or all of them: the same workbook, apart from the time it was written (docProps).
execute_process(COMMAND ${CLI} lote ${model} ${WORK}/poupadores.csv -o ${WORK}/saida1
                        --data ${WORK}/data --tarefas 1
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1)
    message(FATAL_ERROR "quorvel-cli lote --tarefas 1: exit ${code}\n${err}")
endif()
foreach(run saida saida1)
    file(ARCHIVE_EXTRACT INPUT ${WORK}/${run}/resumo.xlsx DESTINATION ${WORK}/${run}-xlsx)
endforeach()
file(GLOB_RECURSE parts RELATIVE ${WORK}/saida-xlsx ${WORK}/saida-xlsx/*)
file(GLOB_RECURSE parts1 RELATIVE ${WORK}/saida1-xlsx ${WORK}/saida1-xlsx/*)
if(NOT "${parts}" STREQUAL "${parts1}" OR NOT "xl/worksheets/sheet1.xml" IN_LIST parts)
    message(FATAL_ERROR "resumo.xlsx parts differ with one task: ${parts} / ${parts1}")
endif()
foreach(part ${parts})
    if(part STREQUAL "docProps/core.xml")
        continue()
    endif()
    file(SHA256 ${WORK}/saida-xlsx/${part} all)
    file(SHA256 ${WORK}/saida1-xlsx/${part} one)
    if(NOT all STREQUAL one)
        message(FATAL_ERROR "resumo.xlsx differs in ${part} with one task")
    endif()
endforeach()
