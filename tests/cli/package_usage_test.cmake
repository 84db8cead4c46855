# Wrong command lines exit with 2 and say why; failures exit with 1.
include(${HELPERS})

cli_run(0 --help)
expect_contains("${CLI_OUT}" "quorvel-cli package build PASTA -o ARQUIVO")
expect_contains("${CLI_OUT}" "quorvel-cli package install ARQUIVO [--data PASTA]")

cli_run(2)
cli_run(2 relatorio)
expect_contains("${CLI_ERR}" "comando desconhecido: relatorio")
cli_run(2 package)
cli_run(2 package unpack x.pk)
cli_run(2 package build ${WORK})
expect_contains("${CLI_ERR}" "-o ARQUIVO")
cli_run(2 package build ${WORK} -o)
cli_run(2 package build ${WORK} ${WORK} -o ${WORK}/p.pk)
cli_run(2 package install)
cli_run(2 package install x.pk --dados ${WORK})

cli_run(1 package build ${WORK}/missing -o ${WORK}/p.pk)
cli_run(1 package install ${WORK}/missing.pk --data ${WORK})
cli_run(1 package install ${FIXTURES}/install/package.pk --data ${WORK}/missing)
expect_contains("${CLI_ERR}" "não existe")
expect_folder(${WORK})
