# A saved "Poupança Diária" calculation re-run on a small data directory: one plan (Bresser,
# 8,04% of 1.000,00 = 80,40) corrected by 1%, 2% and 10% to 09/1987, with fees of 10%.
include(${HELPERS})

set(case ${FIXTURES}/../../fixtures/cli/report)
set(data ${WORK}/data)
file(COPY ${case}/data/ DESTINATION ${data})
file(COPY ${case}/bresser.exp30 DESTINATION ${WORK})

cli_run(0 report ${WORK}/bresser.exp30 --data ${data} -o ${WORK}/relatorio.html)
if(NOT CLI_OUT STREQUAL "${data}/teste.html\n")
    message(FATAL_ERROR "standard output: [${CLI_OUT}]")
endif()
# The only line on standard error names the tables the re-run used and their last months.
if(NOT CLI_ERR STREQUAL "quorvel-cli: tabelas usadas (pasta ${data}): índices viduvida13.tab até 10/1987; tabela de planos: planos.ini, último plano 06/1987; tabela de expurgos: nenhuma (indice.ini não existe), último -.\n")
    message(FATAL_ERROR "unexpected messages: [${CLI_ERR}]")
endif()
expect_same_bytes(${WORK}/relatorio.html ${data}/teste.html)
# The snapshot that was read is never written.
expect_same_bytes(${WORK}/bresser.exp30 ${case}/bresser.exp30)

# The report is Windows-1252: read it as bytes and compare with the Windows-1252 spelling.
file(READ ${WORK}/relatorio.html report)
string(ASCII 225 a_acute)
# 80,40 x 1,01 = 81,20; x 1,02 = 82,82; x 1,10 = 91,10; fees 10% = 9,11.
foreach(figure "<div align=Right>80,40</div>" "<div align=Right>81,20</div>"
               "<div align=Right>82,82</div>" "<b>91,10</b>"
               "</br><b>TOTAL  em 09/1987 = 91,10</b>"
               "</br><b>Honor${a_acute}rios = 91,10 X 10,00% = 9,11</b>"
               "</br><b>TOTAL + Honor${a_acute}rios= 100,21</b>"
               "Autor: Fulano de Tal")
    expect_contains("${report}" "${figure}")
endforeach()
