# quorvel-cli report --demonstrativo on the configured-savings and FGTS examples: the report is
# the one without the option up to its closing line, then the debt statement, whose
# reconciliation comes to the report's own total; without the option nothing is added.
include(${HELPERS})

set(examples ${SOURCE}/examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})
string(ASCII 233 e_acute)
string(ASCII 231 c_cedil)
string(ASCII 227 a_tilde)
string(ASCII 237 i_acute)

# example|closing line|total
set(runs
    "poupanca_configurada_bresser_verao.e20|</body></html>|101,39"
    "poupanca_configurada_collor.ex20|</body></html>|32,09"
    "poupanca_configurada_collor_0191.ex21|</body></html>|48,17"
    "fgts_expurgos_verao_collor.exp30|</span></body></html>|11.743,73"
    "fgts_juros_progressivos.exp30|</body></html>|77,17")
foreach(fields ${runs})
    string(REPLACE "|" ";" run "${fields}")
    list(GET run 0 example)
    list(GET run 1 closing)
    list(GET run 2 total)
    cli_run(0 report ${examples}/calculos/${example} --data ${data} -o ${WORK}/without.html)
    cli_run(0 report ${examples}/calculos/${example} --data ${data} -o ${WORK}/with.html
            --demonstrativo)
    file(READ ${WORK}/without.html without)
    file(READ ${WORK}/with.html with)

    string(FIND "${without}" "Demonstrativo do d${e_acute}bito" found)
    if(NOT found EQUAL -1)
        message(FATAL_ERROR "${example}: the report without --demonstrativo has the statement")
    endif()
    # Compared as hexadecimal text, byte for byte: CMake's string lengths count characters.
    file(READ ${WORK}/without.html without_hex HEX)
    file(READ ${WORK}/with.html with_hex HEX)
    string(HEX "${closing}\r\n" ending_hex)
    string(LENGTH "${without_hex}" length)
    string(LENGTH "${ending_hex}" ending_length)
    math(EXPR opening_length "${length} - ${ending_length}")
    string(SUBSTRING "${without_hex}" 0 ${opening_length} opening)
    string(SUBSTRING "${without_hex}" ${opening_length} -1 last)
    if(NOT last STREQUAL ending_hex)
        message(FATAL_ERROR "${example}: the report does not end with ${closing}")
    endif()
    string(LENGTH "${with_hex}" with_length)
    math(EXPR tail_at "${with_length} - ${ending_length}")
    string(SUBSTRING "${with_hex}" 0 ${opening_length} with_opening)
    string(SUBSTRING "${with_hex}" ${tail_at} -1 with_last)
    if(NOT with_opening STREQUAL opening OR NOT with_last STREQUAL ending_hex)
        message(FATAL_ERROR "${example}: the statement changed the report around it")
    endif()
    # The section, from its title.
    string(FIND "${with}" "<p><b>Demonstrativo do d${e_acute}bito (art. 524 do CPC)</b></p>" at
           REVERSE)
    if(at EQUAL -1)
        message(FATAL_ERROR "${example}: no statement with --demonstrativo")
    endif()
    string(SUBSTRING "${with}" ${at} -1 section)
    foreach(component "<td style=\"text-align:left\">Total do relat"
                 "<td>${total}</td></tr>"
                 "= total ${total}</p>"
                 "<td style=\"text-align:left\">fict${i_acute}cia (exemplo)</td>")
        expect_contains("${section}" "${component}")
    endforeach()
    string(FIND "${section}" "Aten${c_cedil}${a_tilde}o" gap)
    if(NOT gap EQUAL -1)
        message(FATAL_ERROR "${example}: the statement does not reconcile:\n${section}")
    endif()
endforeach()
