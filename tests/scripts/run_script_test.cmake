# scripts/run.sh on a machine with a display server to start (xvfb-run), as a newcomer runs it:
# with no tables in the user's data directory it says so in one line and starts the program in
# its demonstration mode, which reaches a ready main window without any question and leaves the
# user's data directory as it was; once the tables are installed it starts normally. The
# program ends by itself when ready
# (QUORVEL_EXIT_WHEN_READY=1) and prints its caption. Run with
#   SOURCE  the project's source folder    BUILD  the build folder    WORK  a scratch folder
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tmp)

find_program(XVFB_RUN xvfb-run REQUIRED)
set(ENV{QUORVEL_BUILD_DIR} ${BUILD})
set(ENV{QUORVEL_EXIT_WHEN_READY} 1)
set(ENV{TMPDIR} ${WORK}/tmp)
# A real (virtual) display, not the offscreen platform of the other GUI tests.
unset(ENV{QT_QPA_PLATFORM})
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

set(demonstration_line "Sem tabelas instaladas em")
set(demonstration_caption " - DEMONSTRAÇÃO (tabelas fictícias)")

# run_script(<application-data folder> <arguments>...): output in RUN_OUT.
function(run_script appdata)
    set(ENV{QUORVEL_APPDATA} ${appdata})
    execute_process(COMMAND ${XVFB_RUN} -a ${SOURCE}/scripts/run.sh ${ARGN}
                    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err
                    TIMEOUT 120)
    if(NOT code STREQUAL "0")
        message(FATAL_ERROR "run.sh ${ARGN}: exit ${code}\nstdout: ${out}\nstderr: ${err}")
    endif()
    set(RUN_OUT "${out}" PARENT_SCOPE)
endfunction()

# Every file below the folder with its hash, one a line.
function(folder_state folder result)
    file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
    list(SORT files)
    set(state "")
    foreach(f ${files})
        if(IS_DIRECTORY ${folder}/${f})
            string(APPEND state "${f}/\n")
        else()
            file(SHA256 ${folder}/${f} hash)
            string(APPEND state "${f} ${hash}\n")
        endif()
    endforeach()
    set(${result} "${state}" PARENT_SCOPE)
endfunction()

# 1. No tables: the demonstration, and the user's data directory untouched, whether it holds
#    files already or does not exist at all.
set(user ${WORK}/user)
file(WRITE ${user}/Quorvel/viduvida/meu.exp30 "[opcaoini]\r\nOpcao=Form2\r\n")
file(WRITE ${user}/Quorvel/viduvida/planos.ini "[planos]\r\n")
folder_state(${user} before)
run_script(${user})
string(REGEX MATCHALL "[^\n]+" lines "${RUN_OUT}")
list(LENGTH lines count)
list(GET lines 0 first)
list(GET lines -1 caption)
if(NOT count EQUAL 2 OR NOT first MATCHES "^${demonstration_line} ${user}/Quorvel/viduvida: .*\\(para iniciar normalmente: scripts/run.sh --normal\\)$")
    message(FATAL_ERROR "expected the demonstration line, then the caption:\n${RUN_OUT}")
endif()
string(FIND "${caption}" "${demonstration_caption}" at)
string(LENGTH "${caption}" length)
string(LENGTH "${demonstration_caption}" suffix)
math(EXPR expected "${length} - ${suffix}")
if(NOT at EQUAL expected)
    message(FATAL_ERROR "caption without the demonstration suffix: [${caption}]")
endif()
folder_state(${user} after)
if(NOT before STREQUAL after)
    message(FATAL_ERROR "the user's data directory changed:\nbefore:\n${before}after:\n${after}")
endif()

set(nobody ${WORK}/nobody)
run_script(${nobody})
if(EXISTS ${nobody})
    message(FATAL_ERROR "the demonstration created the user's data directory ${nobody}")
endif()
# Each run's folder went away with it.
file(GLOB left ${WORK}/tmp/quorvel-demonstracao-*)
if(left)
    message(FATAL_ERROR "run folders left behind: ${left}")
endif()

# 2. Tables installed: a normal start, no line from the script.
file(WRITE ${user}/Quorvel/viduvida/lista.tab "\r\n")
run_script(${user})
string(STRIP "${RUN_OUT}" caption)
string(FIND "${RUN_OUT}" "${demonstration_line}" line_at)
string(FIND "${caption}" "DEMONSTRA" demo_at)
if(NOT line_at EQUAL -1 OR NOT demo_at EQUAL -1 OR NOT caption MATCHES "^Quorvel - ")
    message(FATAL_ERROR "expected a normal start:\n${RUN_OUT}")
endif()

