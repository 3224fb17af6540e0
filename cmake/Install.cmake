# The installed game: the program in bin/, its data/ folder and help file in
# a share folder of its own, the launcher, the metainfo, the icon in every
# hicolor size and the man page; and the Debian package made from that tree.
# The program finds its share folder relative to itself, so a moved prefix
# still works.
include(GNUInstallDirs)

set(SORATOPI_APP_ID io.github.soratopi.soratopi)
set(SORATOPI_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/soratopi)
set(SORATOPI_ICON_SIZES 16 22 24 32 48 64 128 256)

file(RELATIVE_PATH data_from_program /${CMAKE_INSTALL_BINDIR} /${SORATOPI_SHARE_DIR})
set_property(SOURCE platform/system/DataFolder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_INSTALLED_DATA_FROM_PROGRAM="${data_from_program}")
set_property(SOURCE app/CommandLine.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_VERSION="${PROJECT_VERSION}")
set_property(SOURCE app/main.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_APP_ID="${SORATOPI_APP_ID}")

install(TARGETS soratopi soratopi-picture-decoder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${SORATOPI_SHARE_DIR}/data PATTERN README.md EXCLUDE)
install(FILES ${SORATOPI_HELP_FILES} DESTINATION ${SORATOPI_SHARE_DIR})
install(FILES ${SORATOPI_QM_FILES} DESTINATION ${SORATOPI_SHARE_DIR}/translations)
install(FILES app/resources/desktop/${SORATOPI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/resources/desktop/${SORATOPI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES app/resources/desktop/soratopi.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size IN LISTS SORATOPI_ICON_SIZES)
  install(FILES app/resources/icons/soratopi-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SORATOPI_APP_ID}.png)
endforeach()
install(FILES app/resources/icons/soratopi.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${SORATOPI_APP_ID}.svg)

set(CPACK_PACKAGE_NAME soratopi)
set(CPACK_PACKAGE_VENDOR "Soratopi developers")
set(CPACK_PACKAGE_CONTACT "Soratopi developers <soratopi@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "blind jigsaw puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "A picture is cut into 4 x 4 pieces, and you put them on the board without\n\
seeing them. Only when all sixteen are placed does the board show how many\n\
lie in their own cell. Two stages, music and any picture of your own.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/soratopi/soratopi")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, so the shared libraries do not name them: the music's
# soundfont, the Japanese font, and Qt's Japanese and English words for its dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont, fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins")
include(CPack)
