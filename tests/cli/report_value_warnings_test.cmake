# A complete calculation holding values no one could type (a balance "1e308", a day and a rate
# "abc") re-runs as the windows convert them, and says so in one "aviso:" line for each value.
include(${HELPERS})

set(examples ${FIXTURES}/../../../examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})

file(READ ${examples}/calculos/poupanca_diaria_bresser_verao.exp30 text)
string(REPLACE "SSaldo@1=\"Plano Bresser\",06/1987,Cz$,10,\"5.000,00\""
               "SSaldo@1=\"Plano Bresser\",06/1987,Cz$,abc,1e308" text "${text}")
string(REPLACE "STJuros@1=01/03/1993,01/12/1995,\"1,00\"" "STJuros@1=01/03/1993,01/12/1995,abc"
               text "${text}")
file(WRITE ${WORK}/valores.exp30 "${text}")

cli_run(0 report ${WORK}/valores.exp30 --data ${data})
expect_contains("${CLI_MESSAGES}"
    "quorvel-cli: aviso: na grade de saldos SSaldo, linha 1 (Plano Bresser), o dia base \"abc\" não é um número; o cálculo usa 1.\n")
expect_contains("${CLI_MESSAGES}"
    "quorvel-cli: aviso: na grade de saldos SSaldo, linha 1 (Plano Bresser), o saldo \"1e308\" não é um número; o cálculo usa 1.308,00.\n")
expect_contains("${CLI_MESSAGES}"
    "quorvel-cli: aviso: na grade de juros STJuros, linha 1, a taxa \"abc\" não é um número; o cálculo usa 0%.\n")

# The example itself has none.
cli_run(0 report ${examples}/calculos/poupanca_diaria_bresser_verao.exp30 --data ${data})
if(CLI_MESSAGES MATCHES "aviso:")
    message(FATAL_ERROR "the example calculation gave warnings: ${CLI_MESSAGES}")
endif()
