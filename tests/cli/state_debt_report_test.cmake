# The state judicial-debt calculation shipped in examples/, saved both as a snapshot (.exp30)
# and as an earlier-version file of the state wizard (.e12, first line "estados"): both re-run
# to the same report, the .e12 file is never written, and a missing court table or a refused
# file ends with exit code 1 and the window's own message.
include(${HELPERS})

set(examples ${FIXTURES}/../../../examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})
set(snapshot ${examples}/calculos/debitos_judiciais_tjsp_bresser_verao.exp30)
file(COPY ${examples}/calculos/debitos_judiciais_tjsp_bresser_verao.e12 DESTINATION ${WORK})
set(e12 ${WORK}/debitos_judiciais_tjsp_bresser_verao.e12)
file(READ ${e12} e12_before HEX)

cli_run(0 report ${snapshot} --data ${data} -o ${WORK}/snapshot.html)
if(NOT CLI_MESSAGES STREQUAL "")
    message(FATAL_ERROR "unexpected messages: [${CLI_MESSAGES}]")
endif()
expect_contains("${CLI_OUT}" "teste.html")
file(READ ${WORK}/snapshot.html report)
# Bresser and Verão corrected by the published São Paulo factors to 12/2000, then the
# remuneratory interest, the moratory interest and the fees.
foreach(part ">10/07/1987<" ">10/12/2000<" ">Cz$ 404,01<" ">:366,49 X 22,279965<" ">24,56<"
             ">NCz$ 2,46<" "<b>R$ 30,78</b>" "<b>TOTAL = 12,43 + R$ 30,78 = 43,21</b>"
             "93(meses) x 1% = 93,00%" "= 83,40</b>" "= 91,73</b>")
    expect_contains("${report}" "${part}")
endforeach()

cli_run(0 report ${e12} --data ${data} -o ${WORK}/e12.html)
if(NOT CLI_MESSAGES STREQUAL "")
    message(FATAL_ERROR "unexpected messages: [${CLI_MESSAGES}]")
endif()
expect_same_bytes(${WORK}/e12.html ${WORK}/snapshot.html)
expect_same_bytes(${data}/teste.html ${WORK}/snapshot.html)
file(READ ${e12} e12_after HEX)
if(NOT e12_after STREQUAL e12_before)
    message(FATAL_ERROR "opening the .e12 file changed it")
endif()

# A file listing more plans than the plan table: refused with the window's message.
file(WRITE ${WORK}/mais_planos.e12 "estados\r\n9\r\n")
cli_run(1 report ${WORK}/mais_planos.e12 --data ${data})
expect_contains("${CLI_MESSAGES}" "O arquivo possui 4 Plano(s) adicionai(s), imposs")
file(WRITE ${WORK}/outro.e12 "Vers 0.9\r\n")
cli_run(1 report ${WORK}/outro.e12 --data ${data})
expect_contains("${CLI_MESSAGES}" "outro.e12")

# Without the chosen court table: its message, then no month is found.
file(REMOVE ${data}/teste.html)
file(GLOB tjsp_table "${data}/Tribunal*.tab")
file(REMOVE ${tjsp_table})
cli_run(1 report ${snapshot} --data ${data})
expect_contains("${CLI_MESSAGES}" ".tab n")
expect_contains("${CLI_MESSAGES}" "ponto flutuante")
if(EXISTS ${data}/teste.html)
    message(FATAL_ERROR "a failed calculation wrote a report")
endif()
