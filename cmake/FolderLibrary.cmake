# Each folder of the program is one static library, and what it links is all
# it may include: a project header only from its own folder or from a folder
# whose library it links itself; Qt, SDL and FluidSynth headers only when it
# links that library itself. The compiler refuses most wrong includes (a
# library that links no Qt has no Qt include path); the check below refuses
# the rest (all project headers share one include root, and fluidsynth.h lies
# on the compiler's own path) whenever one of the folder's files changes.
#
#   soratopi_folder_library(TARGET [LINKS target-or-library ...] [MAINS file ...])
# in the folder's CMakeLists.txt: the folder's *.cpp and *.h (not its
# subfolders), but for the MAINS, the programs' own files, which the check
# reads as the library's.
function(soratopi_folder_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS;MAINS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})

  set(library_sources ${sources})
  foreach(main IN LISTS arg_MAINS)
    list(REMOVE_ITEM library_sources ${CMAKE_CURRENT_SOURCE_DIR}/${main})
  endforeach()
  add_library(${target} STATIC ${library_sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  set_target_properties(${target} PROPERTIES SORATOPI_FOLDER ${folder})

  set(allowed_folders ${folder})
  set(allowed_libraries "")
  foreach(link IN LISTS arg_LINKS)
    if(link MATCHES "^soratopi_")
      get_target_property(linked_folder ${link} SORATOPI_FOLDER)
      list(APPEND allowed_folders ${linked_folder})
    elseif(link MATCHES "^Qt6::")
      list(APPEND allowed_libraries Qt)
    elseif(link STREQUAL "PkgConfig::SDL2")
      list(APPEND allowed_libraries SDL)
    elseif(link STREQUAL "PkgConfig::FLUIDSYNTH")
      list(APPEND allowed_libraries fluidsynth)
    endif()
  endforeach()

  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DALLOWED_FOLDERS=${allowed_folders}"
      "-DALLOWED_LIBRARIES=${allowed_libraries}" "-DSOURCES=${sources}" "-DSTAMP=${stamp}"
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking what ${folder}/ includes"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
