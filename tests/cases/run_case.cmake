# Runs one end-to-end case of tests/cases: a copy of the case's data folder and calculation in a
# scratch folder, then
#   quorvel-cli report CALCULO --data DATA -o RELATORIO
# and compares what the program did with what the case folder says it must do.
#
#   cmake -DCLI=<quorvel-cli> -DCASE=<tests/cases/name> -DWORK=<scratch folder> -P run_case.cmake
#
# A case folder holds
#   data/            the data directory (index and plan tables), copied before the run
#   calculo.<ext>    the saved calculation (.exp30, or a file of an older format)
#   expected.html    the exact bytes of the report, when the calculation is computed
#   expected-exit    the exit code, when it is not 0 (a refused calculation)
#   expected-stderr  the exact standard error, when it is not empty, without the line naming
#                    the tables used (it carries the scratch folder)
#   arguments        optional: further arguments of the command, one a line (--calculo, mg)
#   README           optional: one line saying what the case guards
# Every case also checks that the calculation file is left as it was, that standard output names
# the report filed in the data directory, that -o received the very same bytes, and that a
# refused calculation writes no report.
cmake_minimum_required(VERSION 3.20)

foreach(variable CLI CASE WORK)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "run_case.cmake needs -D${variable}=...")
    endif()
endforeach()
get_filename_component(name ${CASE} NAME)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

file(GLOB calculation RELATIVE ${CASE} ${CASE}/calculo.*)
list(LENGTH calculation count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "case ${name}: expected one calculo.* file, found [${calculation}]")
endif()
if(NOT IS_DIRECTORY ${CASE}/data)
    message(FATAL_ERROR "case ${name}: no data/ folder")
endif()
set(data ${WORK}/data)
file(COPY ${CASE}/data/ DESTINATION ${data})
file(COPY ${CASE}/${calculation} DESTINATION ${WORK})

set(expected_exit 0)
if(EXISTS ${CASE}/expected-exit)
    file(READ ${CASE}/expected-exit expected_exit)
    string(STRIP "${expected_exit}" expected_exit)
endif()
set(expected_stderr "")
if(EXISTS ${CASE}/expected-stderr)
    file(READ ${CASE}/expected-stderr expected_stderr)
endif()
set(expected_report ${CASE}/expected.html)
if(expected_exit EQUAL 0 AND NOT EXISTS ${expected_report})
    message(FATAL_ERROR "case ${name}: a computed case needs expected.html")
endif()

set(arguments "")
if(EXISTS ${CASE}/arguments)
    file(STRINGS ${CASE}/arguments arguments)
endif()

set(report ${WORK}/relatorio.html)
execute_process(COMMAND ${CLI} report ${WORK}/${calculation} --data ${data} -o ${report}
                        ${arguments}
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)

# The line naming the tables used carries the scratch folder's path; the cases compare the rest.
string(REGEX REPLACE "quorvel-cli: tabelas usadas [^\n]*\n" "" err "${err}")

set(failures "")
macro(fail text)
    string(APPEND failures "\n- ${text}")
endmacro()

# Shows how two files differ: a unified diff when the system has one, the bytes otherwise.
function(describe_difference actual expected result)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u --text --label expected.html --label relatorio.html
                                ${expected} ${actual}
                        OUTPUT_VARIABLE text)
    else()
        file(READ ${actual} got HEX)
        file(READ ${expected} want HEX)
        set(text " got: ${got}\nwant: ${want}")
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(same_bytes actual expected result)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                    RESULT_VARIABLE different)
    if(different)
        set(${result} FALSE PARENT_SCOPE)
    else()
        set(${result} TRUE PARENT_SCOPE)
    endif()
endfunction()

if(NOT code STREQUAL "${expected_exit}")
    fail("exit code ${code}, expected ${expected_exit}")
endif()
if(NOT err STREQUAL "${expected_stderr}")
    fail("standard error differs\n   got: [${err}]\n  want: [${expected_stderr}]")
endif()
same_bytes(${WORK}/${calculation} ${CASE}/${calculation} unchanged)
if(NOT unchanged)
    fail("the calculation file ${calculation} was changed")
endif()

if(EXISTS ${expected_report})
    # The command names the report the calculator filed in the data folder (teste.html,
    # jf.html, ...); it must be there and equal to the -o copy.
    string(STRIP "${out}" filed)
    get_filename_component(filed_folder "${filed}" DIRECTORY)
    if(NOT filed_folder STREQUAL "${data}")
        fail("standard output [${out}] does not name a report in the data folder ${data}")
    endif()
    if(NOT EXISTS ${report})
        fail("no report was written to ${report}")
    else()
        same_bytes(${report} ${expected_report} same)
        if(NOT same)
            describe_difference(${report} ${expected_report} difference)
            fail("the report differs from expected.html:\n${difference}")
        endif()
        if(NOT EXISTS ${filed})
            fail("no report was filed in the data folder")
        else()
            same_bytes(${report} ${filed} same)
            if(NOT same)
                fail("the -o report and ${filed} differ")
            endif()
        endif()
    endif()
else()
    file(GLOB filed_reports ${data}/*.html ${data}/*.htm)
    if(EXISTS ${report} OR filed_reports)
        fail("a refused calculation wrote a report")
    endif()
endif()

if(failures)
    # NOTICE prints the text as it is (FATAL_ERROR would re-wrap the diff).
    message(NOTICE "case ${name}:${failures}\n\nstdout: ${out}\nstderr: ${err}")
    message(FATAL_ERROR "case ${name} failed")
endif()
