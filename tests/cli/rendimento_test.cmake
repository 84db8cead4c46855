# quorvel-cli rendimento: the month-yield tool without a screen prints the result alone.
include(${HELPERS})

cli_run(0 rendimento --saldo 100,00 --seguinte 110,55)
expect_equal("${CLI_OUT}" "10,55\n")
cli_run(0 rendimento --saldo 100,00 --seguinte 110,55 --excluir-meio)
expect_equal("${CLI_OUT}" "10,00\n")
cli_run(0 rendimento --saldo 100.000,00 --seguinte 110,55 --divisor 1.000)
expect_equal("${CLI_OUT}" "10,55\n")
cli_run(0 rendimento --divisor 1.000 --saldo 1.234,56 --seguinte 1,30)
expect_equal("${CLI_OUT}" "5,6910569105691057\n")

# Balances without digits print nothing; a division by zero prints the error message.
cli_run(1 rendimento --saldo abc --seguinte 110,55)
expect_equal("${CLI_OUT}" "")
cli_run(1 rendimento --saldo 0,00 --seguinte 110,55)
expect_equal("${CLI_OUT}" "")
expect_contains("${CLI_ERR}" "Divisão de ponto flutuante por zero")
cli_run(1 rendimento --saldo 100,00 --seguinte 110,55 --divisor 0)
expect_contains("${CLI_ERR}" "Divisão de ponto flutuante por zero")

cli_run(2 rendimento --saldo 100,00)
cli_run(2 rendimento --saldo 1 --seguinte 2 --saldo 3)
cli_run(2 rendimento --saldo 1 --seguinte 2 --meio)
cli_run(0 rendimento --help)
expect_contains("${CLI_OUT}" "--excluir-meio")
