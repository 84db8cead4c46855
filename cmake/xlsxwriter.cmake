# libxlsxwriter built into our programs as a static library, from the release Debian ships
# (its original tarball, checked against a pinned SHA-256 before anything in it is compiled).
# Debian packages the library as a shared object only; linking that would make quorvel-cli, a
# static program started once per report, load five shared libraries at every start.
# Defines the target `quorvel_xlsxwriter`, or nothing when the sources cannot be had
# (offline and no QUORVEL_XLSXWRITER_TARBALL): src/xlsx then looks for an installed library.
set(QUORVEL_XLSXWRITER_VERSION 1.1.4)
set(QUORVEL_XLSXWRITER_SHA256 b379eb35fdd9c653ebe72485b9c992f612c7ea66f732784457997d6e782f619b)
set(QUORVEL_XLSXWRITER_URL
    "http://deb.debian.org/debian/pool/main/libx/libxlsxwriter/libxlsxwriter_${QUORVEL_XLSXWRITER_VERSION}.orig.tar.gz")
set(QUORVEL_XLSXWRITER_TARBALL "" CACHE FILEPATH
    "libxlsxwriter_${QUORVEL_XLSXWRITER_VERSION}.orig.tar.gz already downloaded (else it is fetched)")

set(_xlsx_dir ${CMAKE_BINARY_DIR}/_deps/libxlsxwriter)
set(_xlsx_src ${_xlsx_dir}/libxlsxwriter-RELEASE_${QUORVEL_XLSXWRITER_VERSION})
set(_xlsx_tarball ${_xlsx_dir}/libxlsxwriter_${QUORVEL_XLSXWRITER_VERSION}.orig.tar.gz)

if(NOT EXISTS ${_xlsx_src}/include/xlsxwriter.h)
    file(MAKE_DIRECTORY ${_xlsx_dir})
    if(QUORVEL_XLSXWRITER_TARBALL)
        file(COPY_FILE ${QUORVEL_XLSXWRITER_TARBALL} ${_xlsx_tarball})
    elseif(NOT EXISTS ${_xlsx_tarball})
        message(STATUS "Spreadsheets: fetching ${QUORVEL_XLSXWRITER_URL}")
        file(DOWNLOAD ${QUORVEL_XLSXWRITER_URL} ${_xlsx_tarball}.part STATUS _status TIMEOUT 300)
        list(GET _status 0 _code)
        if(_code EQUAL 0)
            file(RENAME ${_xlsx_tarball}.part ${_xlsx_tarball})
        else()
            file(REMOVE ${_xlsx_tarball}.part)
            message(WARNING "Spreadsheets: libxlsxwriter's sources could not be fetched (${_status})")
            return()
        endif()
    endif()
    file(SHA256 ${_xlsx_tarball} _hash)
    if(NOT _hash STREQUAL QUORVEL_XLSXWRITER_SHA256)
        file(REMOVE ${_xlsx_tarball})
        message(FATAL_ERROR "libxlsxwriter's tarball has SHA-256 ${_hash}, not the pinned "
                            "${QUORVEL_XLSXWRITER_SHA256}: refused")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${_xlsx_tarball} DESTINATION ${_xlsx_dir}
         PATTERNS "*/src/*" "*/include/*" "*/third_party/*" "*/License.txt")
endif()

enable_language(C)
# Static too, so that quorvel-cli stays a program that loads no shared library.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
file(GLOB _xlsx_sources ${_xlsx_src}/src/*.c)
add_library(quorvel_xlsxwriter STATIC EXCLUDE_FROM_ALL
    ${_xlsx_sources}
    ${_xlsx_src}/third_party/minizip/ioapi.c
    ${_xlsx_src}/third_party/minizip/zip.c
    ${_xlsx_src}/third_party/md5/md5.c
    ${_xlsx_src}/third_party/dtoa/emyg_dtoa.c)
# The dtoa writer keeps numbers' decimal point a dot whatever LC_NUMERIC the desktop's Qt set;
# the C library's tmpfile() stands in for the bundled temporary-file module (another licence).
target_compile_definitions(quorvel_xlsxwriter PRIVATE NOCRYPT NOUNCRYPT USE_DTOA_LIBRARY
                                                      USE_STANDARD_TMPFILE)
target_include_directories(quorvel_xlsxwriter SYSTEM PUBLIC ${_xlsx_src}/include)
target_include_directories(quorvel_xlsxwriter PRIVATE ${_xlsx_src}/include/xlsxwriter)
# Not our code: its own warnings are not ours to mend.
target_compile_options(quorvel_xlsxwriter PRIVATE -w)
set_target_properties(quorvel_xlsxwriter PROPERTIES POSITION_INDEPENDENT_CODE ON C_STANDARD 99)
target_link_libraries(quorvel_xlsxwriter PUBLIC ZLIB::ZLIB)
# Built into the programs, so its licence (with its bundled parts') ships with them.
install(FILES ${_xlsx_src}/License.txt DESTINATION share/doc/quorvel RENAME libxlsxwriter-License.txt)
