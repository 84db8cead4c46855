# quorvel-cli report re-runs the saved calculations of the federal-court wizard (a "Form_jf"
# snapshot and an ".ejf" file) and of the month-by-month state wizard (a layout-M ".e12" with
# --calculo): the snapshot and the ".ejf" of one calculation give the same report; the ".e12"
# takes the table of the caption --calculo names; a missing table fails with the window's
# message on standard error.
include(${HELPERS})

set(examples ${FIXTURES}/../../../examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})

cli_run(0 report ${examples}/calculos/justica_federal_bresser_verao.exp30 --data ${data}
        -o ${WORK}/from_snapshot.html)
expect_only_tables_line("${CLI_ERR}")
cli_run(0 report ${examples}/calculos/justica_federal_bresser_verao.ejf --data ${data}
        -o ${WORK}/from_ejf.html)
expect_only_tables_line("${CLI_ERR}")
expect_same_bytes(${WORK}/from_ejf.html ${WORK}/from_snapshot.html)
file(READ ${WORK}/from_ejf.html report)
foreach(part "ndices usados: Justi" "<b>TOTAL = ")
    expect_contains("${report}" "${part}")
endforeach()

set(e12 ${examples}/calculos/debitos_mg_mes_a_mes_bresser_verao.e12)
foreach(case "mg;ndices usados: OTN/IPC/BTN/IPC/INPC/IPC-r/INPC"
             "sp;Tribunal de Justi"
             "pr;ndices usados: BTN/TR/OTN/BTN/TR/IPC-R/M")
    list(GET case 0 calculo)
    list(GET case 1 part)
    cli_run(0 report ${e12} --data ${data} --calculo ${calculo} -o ${WORK}/${calculo}.html)
    expect_only_tables_line("${CLI_ERR}")
    file(READ ${WORK}/${calculo}.html report)
    expect_contains("${report}" "${part}")
    expect_contains("${report}" "DEMONSTRATIVO DAS DIFEREN")
endforeach()

# Without the MG table the launcher refuses, and the run fails with its message.
file(REMOVE ${data}/tjmg.tab)
cli_run(1 report ${e12} --data ${data} --calculo mg)
expect_contains("${CLI_ERR}" "tabela inexistente - fa")

cli_run(2 report ${e12} --data ${data} --calculo rj)
cli_run(2 report ${examples}/calculos/justica_federal_bresser_verao.ejf --calculo sp)

cli_run(0 report --help)
expect_contains("${CLI_OUT}" "--calculo diaria|estados|sp|mg|pr|pr-nexp")
