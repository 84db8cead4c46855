# quorvel-cli tabela: a series downloaded from the central bank becomes a table the catalogue
# lists with its origin; a refused series writes nothing; and tables imported from the São Paulo
# court's published factors give the same state and daily reports as the shipped tables.
include(${HELPERS})

set(tables ${FIXTURES}/../tables)
set(factors ${SOURCE}/data/sources/tjsp_tabela_pratica_fatores_1964-10_a_2023-03.tsv)

# --- A central-bank CSV into a layout A table, listed with its origin.
set(data ${WORK}/bcb)
file(MAKE_DIRECTORY ${data})
cli_run(0 tabela importar ${tables}/ipca_bcb.csv --tabela jf.tab --layout A --data ${data})
string(CONCAT preview "layout A, 4 meses, de 04/1994 a 07/1994.\n"
       "  04/1994   dia 1: 42,6800   dia 31: 42,6800   CR$\n"
       "  05/1994   dia 1: 44,0300   dia 31: 44,0300   CR$\n"
       "  06/1994   dia 1: 47,4300   dia 31: 47,4300   CR$ ÷ 2750\n"
       "  07/1994   dia 1: 6,8400   dia 31: 6,8400   R$\n")
expect_contains("${CLI_OUT}" "${preview}")
file(READ ${data}/jf.tab table)
expect_contains("${table}" "\n06/1994\t47,4300\t47,4300\t")
expect_contains("${table}" "\t47,4300\tCR$\t2750\t")
expect_contains("${table}" "\n07/1994\t6,8400\t")
cli_run(0 tabela listar --data ${data})
expect_contains("${CLI_OUT}" "/tests/fixtures/tables/ipca_bcb.csv (variação, ")
expect_contains("${CLI_OUT}" "04/1994   07/1994  4")
expect_contains("${CLI_OUT}" "desatualizada")

# The same series as JSON replaces it; the first is kept as jf.tab.anterior.
file(READ ${data}/jf.tab first)
cli_run(0 tabela importar ${tables}/ipca_bcb.json --tabela jf.tab --layout A --data ${data})
expect_contains("${CLI_OUT}" "A tabela anterior ficou em ${data}/jf.tab.anterior.")
file(READ ${data}/jf.tab.anterior kept)
expect_equal("${kept}" "${first}")
expect_same_bytes(${data}/jf.tab ${data}/jf.tab.anterior) # same figures, either export

# --- Refusals: the message names the line, nothing is written, the exit code is 1.
file(COPY ${data}/tabelas.ini DESTINATION ${WORK}/before)
cli_run(1 tabela importar ${tables}/lacuna.csv --tabela jf.tab --layout A --data ${data})
expect_equal("${CLI_ERR}"
             "quorvel-cli: Linha 4: falta o mês 06/1994 antes de 07/1994 (lacuna).\n")
expect_same_bytes(${data}/jf.tab.anterior ${data}/jf.tab)
expect_same_bytes(${data}/tabelas.ini ${WORK}/before/tabelas.ini)
cli_run(1 tabela importar ${tables}/ipca_bcb.csv --tabela tjdf.tab --layout A --data ${data})
expect_equal("${CLI_ERR}" "quorvel-cli: A tabela tjdf.tab tem o layout B, não A.\n")
cli_run(2 tabela importar ${tables}/ipca_bcb.csv --tabela jf.tab --layout C --data ${data})
cli_run(1 tabela importar --serie selic --tabela jf.tab --layout A --data ${data})
expect_contains("${CLI_ERR}" "série desconhecida: selic")
if(EXISTS ${data}/tjdf.tab)
    message(FATAL_ERROR "a refused import wrote tjdf.tab")
endif()

# --- A shipped series, offline.
cli_run(0 tabela importar --serie ipca --tabela tjmgc.tab --layout B --data ${data})
expect_contains("${CLI_OUT}" "layout B, 553 meses, de 01/1980 a 01/2026.\n  01/1980   1,000000000   Cr$\n  02/1980   1,066200000   Cr$\n  ...\n")

# --- The shipped federal table is listed as published, with its first and last month.
set(shipped ${WORK}/shipped)
file(MAKE_DIRECTORY ${shipped})
file(COPY_FILE ${SOURCE}/data/jf.tab ${shipped}/jf.tab)
cli_run(0 tabela listar --data ${shipped})
string(REGEX MATCH "\njf[.]tab [^\n]*" listed "${CLI_OUT}")
expect_contains("${listed}" " sim     10/1964   03/2026  738    publicada (enviada com o programa)")

# --- The central bank's series since 2015 and the monthly TR: a layout A table each, with the
# published figure of a known start date and the days a series lacks left empty.
foreach(case "tr-mensal;422 meses, de 02/1991 a 03/2026;\n01/2015\t0,0878\t0,0878\t"
             "tr-diaria;140 meses, de 01/2015 a 08/2026;\n01/2015\t0,0878\t0,0831\t"
             "poupanca-2015;140 meses, de 01/2015 a 08/2026;\t0,6040\t\t\t\tR$\t")
    list(GET case 0 serie)
    list(GET case 1 span)
    list(GET case 2 cells)
    set(official ${WORK}/${serie})
    file(MAKE_DIRECTORY ${official})
    cli_run(0 tabela importar --serie ${serie} --tabela viduvida13.tab --layout A --data ${official})
    expect_contains("${CLI_OUT}" "layout A, ${span}.")
    file(READ ${official}/viduvida13.tab table)
    expect_contains("${table}" "${cells}")
endforeach()

# --- The state report: the court's factors imported as published give the shipped table.
set(state ${WORK}/state)
file(COPY ${SOURCE}/examples/data/ DESTINATION ${state})
set(snapshot ${SOURCE}/examples/calculos/debitos_judiciais_tjsp_bresser_verao.exp30)
cli_run(0 report ${snapshot} --data ${state} -o ${WORK}/state_shipped.html)
cli_run(0 tabela importar ${factors} --tabela "Tribunal de Justiça São Paulo.tab" --layout B
        --tipo acumulado --data ${state})
expect_contains("${CLI_OUT}" "layout B, 702 meses, de 10/1964 a 03/2023.")
cli_run(0 report ${snapshot} --data ${state} -o ${WORK}/state_imported.html)
expect_same_bytes(${WORK}/state_imported.html ${WORK}/state_shipped.html)

# --- The daily report on the court's month-by-month table: shipped and imported alike.
set(daily ${WORK}/daily)
file(COPY ${CASES}/bresser/data/ DESTINATION ${daily})
file(COPY_FILE ${SOURCE}/data/tjsp.tab ${daily}/viduvida13.tab)
cli_run(0 report ${CASES}/bresser/calculo.exp30 --data ${daily} -o ${WORK}/daily_shipped.html)
cli_run(0 tabela importar ${factors} --tabela viduvida13.tab --layout A --tipo acumulado
        --data ${daily})
expect_same_bytes(${daily}/viduvida13.tab.anterior ${SOURCE}/data/tjsp.tab)
cli_run(0 report ${CASES}/bresser/calculo.exp30 --data ${daily} -o ${WORK}/daily_imported.html)
expect_same_bytes(${WORK}/daily_imported.html ${WORK}/daily_shipped.html)
