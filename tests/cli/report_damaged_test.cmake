# A saved calculation that cannot be reproduced is refused, never re-run into other figures.
# The example calculation cut every 100 bytes used to re-run with exit 0 into reports without
# its fees; without planos.ini its ticked plans used to drop out silently (43,04 instead of
# 54,77).
include(${HELPERS})

set(examples ${FIXTURES}/../../../examples)
set(full ${examples}/calculos/poupanca_diaria_bresser_verao.exp30)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})

cli_run(0 report ${full} --data ${data})
file(REMOVE ${data}/teste.html)

file(SIZE ${full} size)
set(cut 100)
while(cut LESS size)
    execute_process(COMMAND head -c ${cut} ${full} OUTPUT_FILE ${WORK}/cortado.exp30)
    file(SIZE ${WORK}/cortado.exp30 written)
    if(NOT written EQUAL cut)
        message(FATAL_ERROR "could not cut the calculation at ${cut} bytes")
    endif()
    cli_run(1 report ${WORK}/cortado.exp30 --data ${data})
    if(EXISTS ${data}/teste.html)
        message(FATAL_ERROR "the calculation cut at ${cut} bytes wrote a report")
    endif()
    math(EXPR cut "${cut} + 100")
endwhile()

# Without the plan table, or with a folder in its place, the ticked plans cannot be computed: the
# plan list then has a single empty item, so the second ticked plan has no place to come back to
# (the first one is computed with the plan table the calculation carries).
file(REMOVE ${data}/planos.ini)
cli_run(1 report ${full} --data ${data})
expect_contains("${CLI_ERR}" "o plano marcado \"Plano Verão\" na janela Form2 não pode ser calculado")
expect_contains("${CLI_ERR}" "(planos.ini) não existe ou não pode ser lida")
file(MAKE_DIRECTORY ${data}/planos.ini)
cli_run(1 report ${full} --data ${data})
expect_contains("${CLI_ERR}" "(planos.ini) não existe ou não pode ser lida")
if(EXISTS ${data}/teste.html)
    message(FATAL_ERROR "a calculation without its plan table wrote a report")
endif()

# The help says the re-run takes the current tables, and what the warnings are.
cli_run(0 report --help)
expect_contains("${CLI_OUT}" "com as tabelas de índices ATUAIS da PASTA")
expect_contains("${CLI_OUT}" "quais\n      tabelas foram usadas e o último mês de cada uma")
