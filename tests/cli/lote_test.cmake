# quorvel-cli lote: a spreadsheet of savers on the example daily calculation. Every row computed
# exits 0; a refused row exits 1 with the others written and the reason in the summary; the
# outputs are the same bytes with one task and with four; wrong arguments exit 2.
include(${HELPERS})

set(model ${SOURCE}/examples/calculos/poupanca_diaria_bresser_verao.exp30)
# The summary's files: resumo.xlsx too in a build that writes spreadsheets.
set(summary_files resumo.csv resumo.html)
if(WRITER)
    list(APPEND summary_files resumo.xlsx)
endif()
file(COPY ${SOURCE}/examples/data/ DESTINATION ${WORK}/data)

# Windows-1252 with commas, as a spreadsheet program on Brazilian Windows saves it: the heading
# "Plano Verão" and the name "João" carry the byte E3.
file(WRITE ${WORK}/utf8.csv
     "nome,cpf,dia,Plano Bresser,Plano Verão\n"
     "Ana,529.982.247-25,10,\"5.000,00\",\"12.000,00\"\n"
     "João,,5,,\"1.234,56\"\n")
execute_process(COMMAND iconv -f UTF-8 -t WINDOWS-1252 ${WORK}/utf8.csv
                OUTPUT_FILE ${WORK}/cp1252.csv RESULT_VARIABLE converted)
if(NOT converted EQUAL 0)
    message(FATAL_ERROR "iconv failed")
endif()
cli_run(0 lote ${model} ${WORK}/cp1252.csv -o ${WORK}/cp1252 --data ${WORK}/data)
expect_folder(${WORK}/cp1252 00002_Ana.exp30 00002_Ana.html 00003_Joao.exp30 00003_Joao.html
              ${summary_files})
expect_contains("${CLI_ERR}" "2 calculadas, 0 recusadas")
file(READ ${WORK}/cp1252/resumo.csv summary)
expect_contains("${summary}" "3;João;;;;;5;;1.234,56;;")

# The saver that is the model itself gets the model's figures: the report of a plain re-run
# with the saver's lines in the header.
cli_run(0 report ${model} --data ${WORK}/data -o ${WORK}/modelo.html)
file(READ ${WORK}/modelo.html plain HEX)
file(READ ${WORK}/cp1252/00002_Ana.html batch HEX)
string(HEX "<tr><td><div align=Justify><p><b>Poupador: Ana</b></p></div></td></tr>\r\n<tr><td><div align=Justify><p><b>CPF: 529.982.247-25</b></p></div></td></tr>\r\n" saver_lines)
string(REPLACE "${saver_lines}" "" without "${batch}")
expect_equal("${without}" "${plain}")

# A refused row: exit 1, the others written, the reason in the summary; one task or four.
file(WRITE ${WORK}/mix.csv
     "nome;dia;Plano Bresser;Plano Verão\n"
     "Ana;10;5.000,00;12.000,00\n"
     "Dia Errado;32;100,00;\n"
     "Bia;3;;7,50\n"
     "Caio;12;1.000;2,00\n")
cli_run(1 lote ${model} ${WORK}/mix.csv -o ${WORK}/um --data ${WORK}/data --tarefas 1)
cli_run(1 lote ${model} ${WORK}/mix.csv -o ${WORK}/quatro --data ${WORK}/data --tarefas 4)
expect_folder(${WORK}/um 00002_Ana.exp30 00002_Ana.html 00004_Bia.exp30 00004_Bia.html
              00005_Caio.exp30 00005_Caio.html ${summary_files})
foreach(name 00002_Ana.exp30 00002_Ana.html 00004_Bia.exp30 00004_Bia.html 00005_Caio.exp30
             00005_Caio.html resumo.csv resumo.html)
    expect_same_bytes(${WORK}/quatro/${name} ${WORK}/um/${name})
endforeach()
file(READ ${WORK}/um/resumo.csv summary)
expect_contains("${summary}" "3;Dia Errado;;;;;32;100,00;;;;;;;;;recusada;\"dia de aniversário \"\"32\"\" inválido (de 1 a 31)\"")
expect_contains("${summary}" "TOTAL;3 calculadas, 1 recusadas")

# Usage.
cli_run(2 lote ${model} ${WORK}/mix.csv)
cli_run(2 lote ${model} -o ${WORK}/x)
cli_run(2 lote ${model} ${WORK}/mix.csv -o ${WORK}/x --tarefas 0)
cli_run(2 lote ${model} ${WORK}/mix.csv -o ${WORK}/x --desconhecida)
# A model of a calculator that takes no savers, or a spreadsheet without the day column, fails
# before writing.
cli_run(1 lote ${SOURCE}/examples/calculos/fgts_expurgos_verao_collor.exp30 ${WORK}/mix.csv
        -o ${WORK}/fgts --data ${WORK}/data)
expect_contains("${CLI_ERR}" "não serve ao cálculo em lote: uma conta do FGTS")
file(WRITE ${WORK}/semdia.csv "nome;Plano Bresser\nAna;1,00\n")
cli_run(1 lote ${model} ${WORK}/semdia.csv -o ${WORK}/semdia --data ${WORK}/data)
expect_contains("${CLI_ERR}" "falta a coluna \"dia\"")
if(EXISTS ${WORK}/semdia OR EXISTS ${WORK}/fgts)
    message(FATAL_ERROR "a batch that could not start created its output folder")
endif()
cli_run(0 lote --help)
expect_contains("${CLI_OUT}" "quorvel-cli lote MODELO PLANILHA.csv -o PASTA")

# --demonstrativo ends each saver's report with the debt statement the model does not ask for;
# the saver's saved calculation keeps the choice, and its re-run is the same report.
file(WRITE ${WORK}/um_poupador.csv "nome;dia;Plano Bresser;Plano Verão\nAna;10;5.000,00;12.000,00\n")
cli_run(0 lote ${model} ${WORK}/um_poupador.csv -o ${WORK}/demonstrativo --data ${WORK}/data
        --demonstrativo)
file(READ ${WORK}/demonstrativo/00002_Ana.html with_statement)
file(READ ${WORK}/cp1252/00002_Ana.html without_statement)
expect_contains("${with_statement}" "Demonstrativo do d")
if(without_statement MATCHES "Demonstrativo do d")
    message(FATAL_ERROR "a report has the debt statement its model does not ask for")
endif()
cli_run(0 report ${WORK}/demonstrativo/00002_Ana.exp30 --data ${WORK}/data
        -o ${WORK}/demonstrativo_refeito.html)
expect_same_bytes(${WORK}/demonstrativo_refeito.html ${WORK}/demonstrativo/00002_Ana.html)
