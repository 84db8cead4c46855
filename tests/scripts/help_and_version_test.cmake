# quorvel --help and --version print and end: they started the desktop on the user's data
# folder and filled it.
#
#   cmake -DQUORVEL=<quorvel> -DWORK=<scratch> -P help_and_version_test.cmake
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/appdata)
set(ENV{QUORVEL_APPDATA} ${WORK}/appdata)
unset(ENV{DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
foreach(option --help --version)
    execute_process(COMMAND ${QUORVEL} ${option} RESULT_VARIABLE code OUTPUT_VARIABLE out
                    ERROR_VARIABLE err TIMEOUT 30)
    if(NOT code EQUAL 0 OR NOT err STREQUAL "")
        message(FATAL_ERROR "quorvel ${option}: exit ${code}\n${err}")
    endif()
    if(option STREQUAL "--help" AND NOT out MATCHES "--exportar-pdf CALCULO SAIDA.pdf")
        message(FATAL_ERROR "quorvel --help printed:\n${out}")
    endif()
    if(option STREQUAL "--version" AND NOT out MATCHES "^quorvel [0-9]+\\.[0-9]+")
        message(FATAL_ERROR "quorvel --version printed:\n${out}")
    endif()
endforeach()
file(GLOB left ${WORK}/appdata/*)
if(left)
    message(FATAL_ERROR "the data folder was touched: ${left}")
endif()
