# The copy of the report (-o) never overwrites a table, a setting or a calculation of the data
# folder: inside it only the name of a report the program writes there is accepted.
include(${HELPERS})

set(bresser ${CASES}/bresser)
set(data ${WORK}/data)
file(COPY ${bresser}/data/ DESTINATION ${data})
file(MAKE_DIRECTORY ${data}/sub)
file(CREATE_LINK ${data} ${WORK}/link SYMBOLIC)

foreach(output ${data}/viduvida13.tab ${data}/planos.ini ${data}/novo.html ${data}/sub/x.html
               ${WORK}/link/lista.tab)
    cli_run(2 report ${bresser}/calculo.exp30 --data ${data} -o ${output})
    expect_contains("${CLI_ERR}" "fica na pasta de dados")
endforeach()
expect_same_bytes(${data}/viduvida13.tab ${bresser}/data/viduvida13.tab)
expect_same_bytes(${data}/planos.ini ${bresser}/data/planos.ini)
expect_same_bytes(${data}/lista.tab ${bresser}/data/lista.tab)
expect_folder(${data} lista.tab planos.ini sub viduvida13.tab)

# The program's own report name inside the folder, and any name outside it, are written.
cli_run(0 report ${bresser}/calculo.exp30 --data ${data} -o ${data}/teste2.html)
cli_run(0 report ${bresser}/calculo.exp30 --data ${data} -o ${WORK}/copia.html)
expect_same_bytes(${WORK}/copia.html ${data}/teste.html)
