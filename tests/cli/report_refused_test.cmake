# Calculations the report command refuses: each ends with exit code 1 and says why, and the
# wizard's own messages reach standard error one a line.
include(${HELPERS})

# The refused calculations of fixtures/cli/report run on the data folder of the bresser case.
set(case ${FIXTURES}/report)
set(bresser ${CASES}/bresser)
set(data ${WORK}/data)
file(COPY ${bresser}/data/ DESTINATION ${data})

cli_run(1 report ${case}/sem_opcao.exp30 --data ${data})
expect_contains("${CLI_ERR}" "falta a chave Opcao na seção [opcaoini]")

cli_run(1 report ${case}/desconhecida.exp30 --data ${data})
expect_contains("${CLI_ERR}" "calculadora desconhecida: Opcao=Form99")

# A window that is not a calculator (the plan-table editor) is no calculation to re-run.
cli_run(1 report ${case}/editor.exp30 --data ${data})
expect_contains("${CLI_ERR}" "calculadora desconhecida: Opcao=Form3")

# A final date after the last month of the table: the case tests/cases/data_fora_da_tabela.

cli_run(1 report ${case}/saldo_invalido.exp30 --data ${data})
expect_contains("${CLI_ERR}" "'1,,5' não é um valor numérico válido")

cli_run(1 report ${WORK}/nao-existe.exp30 --data ${data})
expect_contains("${CLI_ERR}" "nao-existe.exp30")

file(WRITE ${WORK}/lixo.exp30 "\x01\x02[\n]=\r=\x7f\n[opcaoini\nOpcao\n")
cli_run(1 report ${WORK}/lixo.exp30 --data ${data})

cli_run(1 report ${bresser}/calculo.exp30 --data ${WORK}/sem-pasta)
expect_contains("${CLI_ERR}" "sem-pasta")

# None of these wrote a report.
if(EXISTS ${data}/teste.html)
    message(FATAL_ERROR "a refused calculation wrote a report")
endif()

cli_run(2 report)
cli_run(2 report ${bresser}/calculo.exp30 --formato pdf)
cli_run(0 report --help)
expect_contains("${CLI_OUT}" "quorvel-cli report CALCULO.exp30 [--data PASTA] [-o RELATORIO.html]")
cli_run(0 --help)
expect_contains("${CLI_OUT}" "quorvel-cli report")
