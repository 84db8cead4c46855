# The Debian package: `cmake --build build --target package` (or `cpack` in build/) writes
# build/quorvel_<version>_<arch>.deb with the three programs in /usr/bin, the factory data in
# /usr/share/quorvel/data (where the installed program looks for it), the desktop entries, icons,
# MIME types of the calculation files, AppStream metadata and the manual page of quorvel-cli.
set(QUORVEL_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging/linux)
set(QUORVEL_APP_ID br.com.quorvel.Quorvel)
set(QUORVEL_UPDATER_ID br.com.quorvel.Tabsync)
include(GNUInstallDirs)

if(QUORVEL_WITH_GUI)
    install(FILES ${QUORVEL_PACKAGING_DIR}/${QUORVEL_APP_ID}.desktop
                  ${QUORVEL_PACKAGING_DIR}/${QUORVEL_UPDATER_ID}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QUORVEL_PACKAGING_DIR}/${QUORVEL_APP_ID}.svg
                  ${QUORVEL_PACKAGING_DIR}/${QUORVEL_UPDATER_ID}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    install(FILES ${QUORVEL_PACKAGING_DIR}/${QUORVEL_APP_ID}.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
    configure_file(${QUORVEL_PACKAGING_DIR}/${QUORVEL_APP_ID}.metainfo.xml
                   ${CMAKE_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/${QUORVEL_APP_ID}.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The manual page, compressed as Debian keeps them (no time stamp, so the package is the same
# from one build to the next).
configure_file(${QUORVEL_PACKAGING_DIR}/quorvel-cli.1 ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1
               @ONLY)
find_program(QUORVEL_GZIP gzip)
if(QUORVEL_GZIP)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1.gz
                       COMMAND ${QUORVEL_GZIP} -9 -n -c ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1
                               > ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1.gz
                       DEPENDS ${QUORVEL_PACKAGING_DIR}/quorvel-cli.1
                       COMMENT "Compressing the manual page of quorvel-cli")
    add_custom_target(quorvel_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
    install(FILES ${CMAKE_BINARY_DIR}/packaging/quorvel-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR Quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorvel <suporte@quorvel.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cálculo dos expurgos da poupança e do FGTS")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel computes what savings (poupança) and FGTS accounts lost in the inflation purges\n"
    "of the Bresser, Verão, Collor I and Collor II plans, brings those debts up to date with\n"
    "the correction tables of the state and federal courts, and writes an HTML report the user\n"
    "can edit, print and save. Its windows are in Brazilian Portuguese. The package holds the\n"
    "program, the index updater (tabsync) and the headless quorvel-cli.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVEL_UPDATE_SERVER})
# dpkg-shlibdeps names the libraries the programs link, libxlsxwriter4 among them in a build
# that writes spreadsheets (tests/package/install_deb_test.sh checks it is there).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
if(QUORVEL_WITH_GUI)
    # What the libraries do not name: the platform plugins a window needs; Qt's own Portuguese
    # dialog texts and the report font are welcome. (shlibdeps finds the report view's helper
    # process package, libqt6webenginecore6-bin, by itself.)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
endif()
include(CPack)
