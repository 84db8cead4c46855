# quorvel-cli report --demonstracao: every example calculation re-runs on a fresh copy of the
# example tables, in a new folder of the temporary folder that is removed afterwards, never in
# the user's data directory; its report, written to -o, is the report of a plain re-run on a
# copy of the examples with one line more, the notice, right after the head. A folder with no
# examples, --data beside the option, or no -o is refused.
include(${HELPERS})

set(examples ${SOURCE}/examples)
# The user's data directory holds a calculation and no tables; the run folders go to WORK.
set(user ${WORK}/user)
file(WRITE ${user}/Quorvel/viduvida/meu.exp30 "[opcaoini]\r\nOpcao=Form2\r\n")
set(ENV{QUORVEL_APPDATA} ${user})
file(MAKE_DIRECTORY ${WORK}/tmp)
set(ENV{TMPDIR} ${WORK}/tmp)

# The notice paragraph as the report writes it, in Windows-1252, as hexadecimal digits (CMake's
# strings are not byte for byte).
function(hex text result)
    string(HEX "${text}" digits)
    set(${result} "${digits}" PARENT_SCOPE)
endfunction()
hex("<p style=\"color:#c00000;font-weight:bold;text-align:center\">C" p1)
hex("lculo de demonstra" p2)
hex("o com tabelas fict" p3)
hex("cias - n" p4)
hex("o utilizar em processos</p>" p5)
set(notice "${p1}e1${p2}e7e3${p3}ed${p4}e3${p5}0d0a")
hex("</head>" head_end)
string(APPEND head_end "0d0a")

file(GLOB calculations RELATIVE ${examples}/calculos ${examples}/calculos/*)
list(LENGTH calculations count)
if(count LESS 8)
    message(FATAL_ERROR "expected every example calculation, found [${calculations}]")
endif()
foreach(calculation ${calculations})
    cli_run(0 report --demonstracao ${examples}/calculos/${calculation} -o ${WORK}/demo.html)
    string(STRIP "${CLI_OUT}" written)
    if(NOT written STREQUAL "${WORK}/demo.html")
        message(FATAL_ERROR "${calculation}: report said to be in ${written}")
    endif()
    # The run folder went with the run.
    expect_folder(${WORK}/tmp)

    # The same calculation on a copy of the examples, without the option.
    file(REMOVE_RECURSE ${WORK}/data)
    file(COPY ${examples}/data/ DESTINATION ${WORK}/data)
    cli_run(0 report ${examples}/calculos/${calculation} --data ${WORK}/data -o ${WORK}/plain.html)
    file(READ ${WORK}/plain.html plain HEX)
    string(FIND "${plain}" "${head_end}" head)
    math(EXPR odd "${head} % 2")
    if(head EQUAL -1 OR odd)
        message(FATAL_ERROR "${calculation}: no head in ${WORK}/plain.html")
    endif()
    string(LENGTH "${head_end}" length)
    math(EXPR head "${head} + ${length}")
    string(SUBSTRING "${plain}" 0 ${head} before)
    string(SUBSTRING "${plain}" ${head} -1 after)
    file(READ ${WORK}/demo.html demo HEX)
    if(NOT demo STREQUAL "${before}${notice}${after}")
        message(FATAL_ERROR "${calculation}: the demonstration's report is not the plain one "
                            "with the notice after the head:\n${demo}\n${before}${notice}${after}")
    endif()
endforeach()

# The user's data directory is as it was.
expect_folder(${user} Quorvel)
expect_folder(${user}/Quorvel viduvida)
expect_folder(${user}/Quorvel/viduvida meu.exp30)

# Refusals.
cli_run(2 report --demonstracao ${examples}/calculos/poupanca_diaria_bresser_verao.exp30)
expect_contains("${CLI_ERR}" "--demonstracao pede -o RELATORIO.html")
cli_run(2 report --demonstracao ${examples}/calculos/poupanca_diaria_bresser_verao.exp30
        --data ${WORK}/data)
expect_contains("${CLI_ERR}" "--demonstracao usa as tabelas de exemplo e n")
set(ENV{QUORVEL_EXAMPLES} ${WORK}/nowhere)
cli_run(1 report --demonstracao ${examples}/calculos/poupanca_diaria_bresser_verao.exp30
        -o ${WORK}/demo.html)
expect_contains("${CLI_ERR}" "foram encontrados em ${WORK}/nowhere")
unset(ENV{QUORVEL_EXAMPLES})
expect_folder(${user}/Quorvel/viduvida meu.exp30)
expect_folder(${WORK}/tmp)
