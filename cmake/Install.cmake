# The installed game: the program, its data/ folder and help file in a share
# folder of its own, the picture decoder among the helpers in libexec/, the
# launcher, the metainfo, the icon in every hicolor size and the man page.
# The layout is GNUInstallDirs' (bin/, share/soratopi/); debian/rules lays it
# out as Debian lays out games (games/, share/games/soratopi/). The program
# finds its share folder and its helpers relative to itself, so a moved
# prefix still works.
include(GNUInstallDirs)

set(SORATOPI_APP_ID io.github.soratopi.soratopi)
set(SORATOPI_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATADIR}/soratopi" CACHE STRING
  "The game's data/ folder and help file (relative to the prefix)")
set(SORATOPI_INSTALL_HELPERDIR "${CMAKE_INSTALL_LIBEXECDIR}/soratopi" CACHE STRING
  "The programs that the game starts, not a person (relative to the prefix)")
set(SORATOPI_ICON_SIZES 16 22 24 32 48 64 128 256)

# The path from the installed program's folder to `folder`, as the program looks it up.
function(soratopi_path_from_program folder result)
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE full)
  file(RELATIVE_PATH relative "${CMAKE_INSTALL_FULL_BINDIR}" "${full}")
  set(${result} "${relative}" PARENT_SCOPE)
endfunction()
soratopi_path_from_program("${SORATOPI_INSTALL_GAMEDATADIR}" data_from_program)
soratopi_path_from_program("${SORATOPI_INSTALL_HELPERDIR}" helpers_from_program)

set_property(SOURCE infrastructure/system/DataFolder.cpp TARGET_DIRECTORY soratopi_system APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_INSTALLED_DATA_FROM_PROGRAM="${data_from_program}")
set_property(SOURCE infrastructure/system/HelperProgram.cpp TARGET_DIRECTORY soratopi_system APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_INSTALLED_HELPERS_FROM_PROGRAM="${helpers_from_program}")
set_property(SOURCE app/CommandLine.cpp TARGET_DIRECTORY soratopi_app APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_VERSION="${PROJECT_VERSION}")
set_property(SOURCE app/main.cpp TARGET_DIRECTORY soratopi APPEND PROPERTY
  COMPILE_DEFINITIONS SORATOPI_APP_ID="${SORATOPI_APP_ID}")

install(TARGETS soratopi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS soratopi-picture-decoder RUNTIME DESTINATION ${SORATOPI_INSTALL_HELPERDIR})
install(DIRECTORY data/ DESTINATION ${SORATOPI_INSTALL_GAMEDATADIR}/data PATTERN README.md EXCLUDE)
install(FILES ${SORATOPI_HELP_FILES} DESTINATION ${SORATOPI_INSTALL_GAMEDATADIR})
install(FILES ${SORATOPI_QM_FILES} DESTINATION ${SORATOPI_INSTALL_GAMEDATADIR}/translations)
install(FILES app/resources/desktop/${SORATOPI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES app/resources/desktop/${SORATOPI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES app/resources/desktop/soratopi.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size IN LISTS SORATOPI_ICON_SIZES)
  install(FILES app/resources/icons/soratopi-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${SORATOPI_APP_ID}.png)
endforeach()
install(FILES app/resources/icons/soratopi.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${SORATOPI_APP_ID}.svg)
