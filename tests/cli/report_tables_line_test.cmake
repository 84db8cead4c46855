# quorvel-cli report says on standard error which index table it computed with: the table the
# index grid holds once the wizard has finished, whichever step loaded it (the launcher, the
# reopening, the month-by-month table choice on "Próximo", the court the state wizard loads on
# its last page). It named the launcher's table for an MG "expurgada" calculation computed on
# tjmg1.tab, tjmg.tab for a PR one, and "(nenhuma)" for an ".ejf" or a state ".e12".
include(${HELPERS})

set(examples ${SOURCE}/examples/calculos)
set(data ${WORK}/data)
file(COPY ${SOURCE}/examples/data/ DESTINATION ${data})

# mg_encoge_expurgada.e12: the MG example with "ENCOGE - expurgada" chosen (items 19 and 20
# of layout M swapped).
# Each run: the file, the --calculo choice ("-" for none), the table it computes with.
foreach(run
        "debitos_mg_mes_a_mes_bresser_verao.e12|mg|tjmg.tab"
        "expurgada|mg|tjmg1.tab"
        "debitos_mg_mes_a_mes_bresser_verao.e12|pr|tjpr.tab"
        "debitos_mg_mes_a_mes_bresser_verao.e12|pr-nexp|tjpre.tab"
        "debitos_mg_mes_a_mes_bresser_verao.e12|sp|tjsp.tab"
        "debitos_judiciais_tjsp_bresser_verao.e12|-|Tribunal de Justiça São Paulo.tab"
        "justica_federal_bresser_verao.ejf|-|jf.tab"
        "poupanca_diaria_bresser_verao.exp30|-|viduvida13.tab")
    string(REPLACE "|" ";" parts "${run}")
    list(GET parts 0 file)
    list(GET parts 1 choice)
    list(GET parts 2 table)
    if(file STREQUAL "expurgada")
        set(path ${FIXTURES}/mg_encoge_expurgada.e12)
    else()
        set(path ${examples}/${file})
    endif()
    set(arguments report ${path} --data ${data})
    if(NOT choice STREQUAL "-")
        list(APPEND arguments --calculo ${choice})
    endif()
    cli_run(0 ${arguments})
    expect_contains("${CLI_ERR}" "quorvel-cli: tabelas usadas (pasta ${data}): índices ${table} até ")
endforeach()
