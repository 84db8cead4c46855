# The two FGTS calculations shipped in examples/ still open and compute on the example data
# directory, and without fgts.tab the purge wizard's calculation stops with the launcher's
# message.
include(${HELPERS})

set(examples ${FIXTURES}/../../../examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})
string(ASCII 225 a_acute)
string(ASCII 243 o_acute)

cli_run(0 report ${examples}/calculos/fgts_expurgos_verao_collor.exp30 --data ${data}
        -o ${WORK}/fgts.html)
if(NOT CLI_MESSAGES STREQUAL "")
    message(FATAL_ERROR "unexpected messages: [${CLI_MESSAGES}]")
endif()
file(READ ${data}/fgt.html report)
foreach(part "<p><b>Saldo em conta em 01/12/1988: </b>12.345.678,00 x 0,1665 x 1,879083 "
             "<td><div align=Right>10/07/1994</div></td>"
             "<td><div align=Right><b>Subtotal:</b></div></td>"
             "<td><div align=Right><b>Juros Morat${o_acute}rios de 1,00% ao m"
             "<td><div align=Right><b>Total devido em 01/12/2000:</b></div></td>")
    expect_contains("${report}" "${part}")
endforeach()
file(READ ${WORK}/fgts.html copy)
if(NOT copy STREQUAL report)
    message(FATAL_ERROR "the -o copy differs from fgt.html")
endif()

cli_run(0 report ${examples}/calculos/fgts_juros_progressivos.exp30 --data ${data})
file(READ ${data}/jfgts.html report)
foreach(part "<title>Diferen" "<td><div align=Right>mar/89</div></td>"
             "<BR><B>VALOR TOTAL DEVIDO EM: dez/95 = R$ " "<BR><B>jul/94:</B> ")
    expect_contains("${report}" "${part}")
endforeach()

file(REMOVE ${data}/fgts.tab ${data}/fgt.html)
cli_run(1 report ${examples}/calculos/fgts_expurgos_verao_collor.exp30 --data ${data})
expect_contains("${CLI_MESSAGES}" "quorvel-cli: A tabela não foi encontrada, atualize os índices")
if(EXISTS ${data}/fgt.html)
    message(FATAL_ERROR "a report was written without fgts.tab")
endif()
