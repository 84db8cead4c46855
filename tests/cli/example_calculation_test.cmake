# The saved calculation shipped in examples/ still opens and computes on the example data
# directory: its notes show both plans (Bresser 06/1987, Verão 01/1989) and its totals reach
# the final month it was saved with.
include(${HELPERS})

set(examples ${SOURCE}/examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})
# The desk's backup of a calculation in progress is not the re-run's to replace.
file(WRITE ${data}/temp2diaria.back "calculation in progress at the desk")

cli_run(0 report ${examples}/calculos/poupanca_diaria_bresser_verao.exp30 --data ${data})
file(READ ${data}/temp2diaria.back backup)
if(NOT backup STREQUAL "calculation in progress at the desk")
    message(FATAL_ERROR "the re-run replaced the desk's backup: [${backup}]")
endif()
# The only line on standard error names the tables the re-run used and their last months.
if(NOT CLI_ERR STREQUAL "quorvel-cli: tabelas usadas (pasta ${data}): índices viduvida13.tab até 12/1995; tabela de planos: a gravada no cálculo, último plano 01/1991; tabela de expurgos: a gravada no cálculo, último 01/1991.\n")
    message(FATAL_ERROR "unexpected messages: [${CLI_ERR}]")
endif()
file(READ ${data}/teste.html report)
string(ASCII 225 a_acute)
foreach(part "<tr><td>06/1987</td><td>5.000,00</td>" "<tr><td>01/1989</td><td>12.000,00</td>"
             "</br><b>TOTAL em 12/1995 = " "</br><b>TOTAL + Honor${a_acute}rios= ")
    expect_contains("${report}" "${part}")
endforeach()
