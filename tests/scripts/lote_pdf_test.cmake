# quorvel-cli lote --pdf writes, through the desktop program started once beside it, a PDF per
# computed saver and one of the summary, each carrying the figures of its HTML; a refused row
# gets none (not even one of an earlier run) and the list handed to the program is removed.
#
#   cmake -DCLI=<quorvel-cli> -DSOURCE=<source tree> -DWORK=<scratch> -P lote_pdf_test.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

find_program(PDFTOTEXT pdftotext REQUIRED)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

# The figures of a text: every number written with a decimal comma, once each, sorted.
function(figures text result)
    string(REGEX MATCHALL "[0-9][0-9.]*,[0-9]+" found "${text}")
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

file(COPY ${SOURCE}/examples/data/ DESTINATION ${WORK}/data)
set(model ${SOURCE}/examples/calculos/poupanca_diaria_bresser_verao.exp30)
file(WRITE ${WORK}/primeira.csv
     "nome;dia;Plano Bresser;Plano Verão\nAna;10;5.000,00;12.000,00\nBia;3;;7,50\n")
file(WRITE ${WORK}/segunda.csv
     "nome;dia;Plano Bresser;Plano Verão\nAna;10;5.000,00;12.000,00\nBia;40;;7,50\n")

execute_process(COMMAND ${CLI} lote ${model} ${WORK}/primeira.csv -o ${WORK}/saida
                        --data ${WORK}/data --pdf
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "quorvel-cli lote --pdf: exit ${code}\n${err}")
endif()
if(NOT EXISTS ${WORK}/saida/00003_Bia.pdf)
    message(FATAL_ERROR "the first run wrote no PDF for Bia:\n${err}")
endif()

# Again with Bia refused: her PDF of the first run goes with her report.
execute_process(COMMAND ${CLI} lote ${model} ${WORK}/segunda.csv -o ${WORK}/saida
                        --data ${WORK}/data --pdf
                RESULT_VARIABLE code ERROR_VARIABLE err)
if(NOT code EQUAL 1)
    message(FATAL_ERROR "quorvel-cli lote --pdf with a refused row: exit ${code}\n${err}")
endif()
file(GLOB written RELATIVE ${WORK}/saida ${WORK}/saida/*)
list(SORT written)
# resumo.xlsx too in a build that writes spreadsheets (spreadsheet.lote_workbooks reads it).
list(REMOVE_ITEM written resumo.xlsx)
set(expected 00002_Ana.exp30 00002_Ana.html 00002_Ana.pdf resumo.csv resumo.html resumo.pdf)
if(NOT "${written}" STREQUAL "${expected}")
    message(FATAL_ERROR "the output folder holds\n  ${written}\ninstead of\n  ${expected}")
endif()
foreach(name 00002_Ana resumo)
    execute_process(COMMAND ${PDFTOTEXT} -layout ${WORK}/saida/${name}.pdf -
                    RESULT_VARIABLE code OUTPUT_VARIABLE pdf_text)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "pdftotext ${name}.pdf: exit ${code}")
    endif()
    file(READ ${WORK}/saida/${name}.html html)
    figures("${html}" wanted)
    figures("${pdf_text}" got)
    list(LENGTH wanted count)
    if(count LESS 3 OR NOT "${got}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${name}: the PDF's figures\n  ${got}\nare not the HTML's\n  ${wanted}")
    endif()
endforeach()
