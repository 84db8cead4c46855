# The example federal calculation, brought up to 03/2026, re-run on the shipped jf.tab (the
# federal manual's table): its worksheet rows are the manual's variations applied to the amount
# carried, cent by cent, as computed by hand below.
include(${HELPERS})

set(data ${WORK}/data)
file(MAKE_DIRECTORY ${data})
file(COPY_FILE ${SOURCE}/data/jf.tab ${data}/jf.tab)
file(COPY_FILE ${SOURCE}/data/planos2.ini ${data}/planos.ini)
set(calculation
    ${SOURCE}/examples/calculos_tabelas_publicadas/justica_federal_bresser_verao_ate_03-2026.exp30)

cli_run(0 report ${calculation} --data ${data} -o ${WORK}/jf.html)
expect_contains("${CLI_ERR}" "índices jf.tab até 03/2026;")
file(READ ${WORK}/jf.html report)

# One worksheet row: currency and month of the period, the table's variation, currency and month
# of the credit, the amount it reaches.
function(expect_row period_currency period rate credit_currency credit amount)
    set(cells "")
    foreach(cell ${period_currency} ${period} ${rate} ${credit_currency} ${credit} ${amount})
        string(APPEND cells "<td><div align=Right>${cell}&nbsp;</div></td>")
    endforeach()
    expect_contains("${report}" "${cells}")
endfunction()

# Bresser: Cz$ 5.000,00 x 8,0802% = Cz$ 404,01, credited in 07/1987 (the base month).
# The manual's variations (sources/cjf_..., column variacao_pct): 07/1987 3,050561 (OTN),
# 08/1987 6,36005 (OTN).
#   07/1987: 404,01 x 1,03050561 = 416,3345... -> 416,33
#   08/1987: 416,33 x 1,0636005  = 442,8090... -> 442,81
expect_row(Cz$ 07/1987 3,050561 Cz$ 08/1987 416,33)
expect_row(Cz$ 08/1987 6,36005 Cz$ 09/1987 442,81)

# Verão: the manual's 01/1989 is the IPC of 42,72% and 02/1989 the 10,14% the courts apply. The
# chain above, rounded to cents every month with the manual's variations of 09/1987 to
# 12/1988, reaches Cz$ 6.801,93 in 01/1989 (computed separately from the source table); the
# period of 01/1989 crosses the Cruzado Novo of 16/01/1989 (Cz$ 1.000 = NCz$ 1):
#   01/1989: 6.801,93 x 1,4272 / 1000 = 9,7077... -> NCz$ 9,71
# Verão's own difference is added in 02/1989: 12.000,00 x 20,47185% / 1000 = 2,4566... -> 2,46,
#   02/1989: (9,71 + 2,46) x 1,1014 = 12,17 x 1,1014 = 13,4040... -> 13,40
expect_row(Cz$ 01/1989 42,7200 NCz$ 02/1989 9,71)
expect_contains("${report}" "<b><div align=Right>2,46&nbsp;</div></b>")
expect_row(NCz$ 02/1989 10,1400 NCz$ 03/1989 13,40)

# The last row is the final month itself, 03/2026 (IPCA-E 0,44%), reaching the manual's value of
# 04/2026: 129,14 x 1,0044 = 129,7082... -> 129,71. By the manual's published index of each base
# month (R$ of 04/2026), without the monthly rounding, the same amounts give
# 404,01 x 0,25574664 + 2,46 x 10,64359998 = 103,32 + 26,18 = R$ 129,51: month by month is
# 0,15% apart here.
expect_contains("${report}" "<b>TOTAL = 129,71 X 33,00% = 172,51</b>")
