# The saved calculation shipped in examples/ still opens and computes on the example data
# directory: its notes show both plans (Bresser 06/1987, Verão 01/1989) and its totals reach
# the final month it was saved with.
include(${HELPERS})

set(examples ${SOURCE}/examples)
set(data ${WORK}/data)
file(COPY ${examples}/data/ DESTINATION ${data})

cli_run(0 report ${examples}/calculos/poupanca_diaria_bresser_verao.exp30 --data ${data})
if(NOT CLI_ERR STREQUAL "")
    message(FATAL_ERROR "unexpected messages: [${CLI_ERR}]")
endif()
file(READ ${data}/teste.html report)
string(ASCII 225 a_acute)
foreach(part "<tr><td>06/1987</td><td>5.000,00</td>" "<tr><td>01/1989</td><td>12.000,00</td>"
             "</br><b>TOTAL em 12/1995 = " "</br><b>TOTAL + Honor${a_acute}rios= ")
    expect_contains("${report}" "${part}")
endforeach()
