# A package received on a USB stick: the named tables replace the old ones and other files
# stay. Only a whole package is installed: one cut short, one with a name that would leave the
# data directory, or a text page in its place, changes nothing and fails with the reason.
include(${HELPERS})

set(data ${WORK}/data)
file(COPY ${FIXTURES}/install/before/ DESTINATION ${data})

file(READ ${FIXTURES}/install/package.pk whole)
string(LENGTH "${whole}" size)
math(EXPR cut "${size} - 12")
string(SUBSTRING "${whole}" 0 ${cut} cut_package)
string(REPLACE "lista.tab" "..\\x.tab" bad_name "${whole}")
set(refusals
    "${cut_package}|termina no meio do arquivo tjsp.tab"
    "${bad_name}|nome de arquivo não aceito: \"..\\x.tab\""
    "Please try again later\r\n|não contém nenhuma tabela"
    "Please try again later\r\nService unavailable\r\n|termina no meio do arquivo Service")
foreach(refusal IN LISTS refusals)
    string(REPLACE "|" ";" parts "${refusal}")
    list(GET parts 0 package)
    list(GET parts 1 reason)
    file(WRITE ${WORK}/refused.pk "${package}")
    cli_run(1 package install ${WORK}/refused.pk --data ${data})
    expect_contains("${CLI_ERR}" "O pacote não pode ser instalado: ")
    expect_contains("${CLI_ERR}" "${reason}")
    expect_folder(${data} font.ini viduvida13.tab)
    expect_same_bytes(${data}/viduvida13.tab ${FIXTURES}/install/before/viduvida13.tab)
endforeach()

cli_run(0 package install ${FIXTURES}/install/package.pk --data ${data})
expect_contains("${CLI_OUT}" "3 arquivo(s)")
expect_folder(${data} font.ini lista.tab tjsp.tab viduvida13.tab)
expect_folder(${WORK} data refused.pk)
foreach(table lista.tab tjsp.tab viduvida13.tab)
    expect_same_bytes(${data}/${table} ${FIXTURES}/install/expected/${table})
endforeach()
expect_same_bytes(${data}/font.ini ${FIXTURES}/install/before/font.ini)
