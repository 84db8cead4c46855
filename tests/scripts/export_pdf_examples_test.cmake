# quorvel --exportar-pdf writes every example calculation as a PDF without a display, as root
# too, saying nothing on standard error but its own line on the tables; each PDF carries the
# figures of the report quorvel-cli report writes for the same calculation. It refused every
# kind but ".exp30", and a relative data folder gave a blank page reported as written.
#
#   cmake -DQUORVEL=<quorvel> -DCLI=<quorvel-cli> -DSOURCE=<source tree> -DWORK=<scratch>
#         -P export_pdf_examples_test.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

find_program(PDFTOTEXT pdftotext REQUIRED)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{QTWEBENGINE_DISABLE_SANDBOX})

# The figures of a text: every number written with a decimal comma, once each, sorted.
function(figures text result)
    string(REGEX MATCHALL "[0-9][0-9.]*,[0-9]+" found "${text}")
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

set(examples ${SOURCE}/examples/calculos)
file(GLOB calculations RELATIVE ${examples} ${examples}/*)
list(LENGTH calculations count)
if(count LESS 11)
    message(FATAL_ERROR "expected the 11 example calculations, found [${calculations}]")
endif()
foreach(calculation ${calculations})
    set(choice "")
    if(calculation MATCHES "_mg_mes_a_mes")
        set(choice --calculo mg)
    endif()
    # Both programs on their own copy of the example tables; the export's named relative to
    # the scratch folder.
    file(REMOVE_RECURSE ${WORK}/cli ${WORK}/pdf)
    file(COPY ${SOURCE}/examples/data/ DESTINATION ${WORK}/cli)
    file(COPY ${SOURCE}/examples/data/ DESTINATION ${WORK}/pdf)
    execute_process(COMMAND ${CLI} report ${examples}/${calculation} --data ${WORK}/cli
                            -o ${WORK}/report.html ${choice}
                    RESULT_VARIABLE code ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "quorvel-cli report ${calculation}: exit ${code}\n${err}")
    endif()
    execute_process(COMMAND ${QUORVEL} --exportar-pdf ${examples}/${calculation} saida.pdf
                            --data pdf ${choice}
                    WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "quorvel --exportar-pdf ${calculation}: exit ${code}\n${out}${err}")
    endif()
    if(NOT out STREQUAL "" OR NOT err MATCHES "^quorvel: tabelas usadas \\(pasta pdf\\)[^\n]*\n$")
        message(FATAL_ERROR "${calculation}: more than the tables line:\n${out}${err}")
    endif()
    execute_process(COMMAND ${PDFTOTEXT} -layout ${WORK}/saida.pdf -
                    RESULT_VARIABLE code OUTPUT_VARIABLE pdf_text)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "pdftotext ${calculation}: exit ${code}")
    endif()
    file(READ ${WORK}/report.html html)
    figures("${html}" wanted)
    figures("${pdf_text}" got)
    list(LENGTH wanted count)
    if(count LESS 5 OR NOT "${got}" STREQUAL "${wanted}")
        message(FATAL_ERROR "${calculation}: the PDF's figures\n  ${got}\nare not the report's\n"
                            "  ${wanted}")
    endif()
    file(REMOVE ${WORK}/saida.pdf)
endforeach()
