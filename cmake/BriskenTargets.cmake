# Helpers that give every deliverable the same shape:
#   <folder>/            sources of the library (recursively), tests/ excluded
#   <folder>/tests/      GoogleTest sources of its <Name>Tests executable

function(brisken_collect_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.qrc ${dir}/*.ui)
  list(FILTER found EXCLUDE REGEX "^${dir}/(.*/)?tests/")
  list(FILTER found EXCLUDE REGEX "/TestMain\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# brisken_expose_headers(<target> <folder>)
# Gives <target> its own include folder in the build tree holding one link, named after <folder>,
# to <folder>. Headers are included as "<Folder>/<Sub>/<Class>.h", and a target sees only the
# folders of the targets it links.
function(brisken_expose_headers target folder)
  get_filename_component(name ${folder} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  set(link ${root}/${name})
  file(MAKE_DIRECTORY ${root})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(NOT current STREQUAL folder)
      file(REMOVE ${link})
    endif()
  endif()
  if(NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Shared libraries and modules resolve every symbol at link time. Not in the fuzz build: clang links
# its sanitizer runtime into the executable only, and the libraries find it there when loaded.
function(brisken_no_undefined target)
  if(BRISKEN_BUILD_FUZZ)
    return()
  endif()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY" OR kind STREQUAL "MODULE_LIBRARY")
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()

# brisken_translations(<out> <name>)
# Compiles the current folder's translations/*.ts with lrelease into resources under
# ":/<name>/translations/<file>.qm", where the look-and-feel manager loads them, and sets <out> to
# the sources that the library adds (none when the folder has no catalogue).
function(brisken_translations out name)
  file(GLOB ts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/translations/*.ts)
  set(sources "")
  if(ts)
    set_source_files_properties(${ts} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
    # Named apart from the locals of qt5_add_translation, which would otherwise overwrite the list.
    qt5_add_translation(translation_qm_files ${ts})
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}Translations.qrc)
    set(qrc_body "<RCC>\n  <qresource prefix=\"/${name}/translations\">\n")
    foreach(file IN LISTS translation_qm_files)
      get_filename_component(qm_name ${file} NAME)
      string(APPEND qrc_body "    <file alias=\"${qm_name}\">${file}</file>\n")
    endforeach()
    string(APPEND qrc_body "  </qresource>\n</RCC>\n")
    file(WRITE ${qrc}.in "${qrc_body}")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    set(sources ${qrc} ${translation_qm_files})
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# brisken_library(NAME <name> [KIND SHARED|MODULE|STATIC] [HEADER_FOLDER <sub>] [LINKS ...] [PUBLIC_LINKS ...])
# Builds every source under the current folder into one library. Its headers are the current
# folder, or its sub-folder HEADER_FOLDER (Platform/Velmora/Velmora), included by that folder's name.
function(brisken_library)
  cmake_parse_arguments(ARG "" "NAME;KIND;HEADER_FOLDER" "LINKS;PUBLIC_LINKS;EXTRA_SOURCES" ${ARGN})
  if(NOT ARG_KIND)
    set(ARG_KIND SHARED)
  endif()
  brisken_collect_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources AND NOT ARG_EXTRA_SOURCES)
    message(STATUS "${ARG_NAME}: no sources yet, not built")
    return()
  endif()
  add_library(${ARG_NAME} ${ARG_KIND} ${sources} ${ARG_EXTRA_SOURCES})
  if(ARG_HEADER_FOLDER)
    brisken_expose_headers(${ARG_NAME} ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_HEADER_FOLDER})
  else()
    brisken_expose_headers(${ARG_NAME} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_LINKS})
  brisken_no_undefined(${ARG_NAME})
  string(TOUPPER "${ARG_NAME}" upper)
  target_compile_definitions(${ARG_NAME} PRIVATE ${upper}_LIBRARY)
endfunction()

# brisken_tests(NAME <Deliverable>Tests [GEO_DATABASE] LINKS ...)
# One GoogleTest executable from <folder>/tests/*.cpp, run headless. GEO_DATABASE makes the
# generated geo database a prerequisite and compiles its path in (TestSupport/GeoDatabasePath.h).
function(brisken_tests)
  cmake_parse_arguments(ARG "GEO_DATABASE" "NAME" "LINKS" ${ARGN})
  if(NOT BRISKEN_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.qrc)
  if(NOT sources)
    return()
  endif()
  foreach(link IN LISTS ARG_LINKS)
    if(NOT TARGET ${link})
      message(STATUS "${ARG_NAME}: ${link} is not built, tests skipped")
      return()
    endif()
  endforeach()
  add_executable(${ARG_NAME} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestSupport/TestMain.cpp)
  target_link_libraries(${ARG_NAME} PRIVATE BriskenTestSupport ${ARG_LINKS})
  if(ARG_GEO_DATABASE)
    add_dependencies(${ARG_NAME} GeoDatabase)
    target_compile_definitions(${ARG_NAME} PRIVATE BRISKEN_GEO_DATABASE_PATH="${BRISKEN_GEO_DATABASE}")
  endif()
  gtest_discover_tests(${ARG_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
