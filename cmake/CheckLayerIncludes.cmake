# Fails on an include that runs back up the layers:
#   - every library includes only the libraries its row of the README's map names (the rows below, one
#     for each row of the map's two tables), so that the map cannot drift from the code;
#   - the shared readers at the top of BriskenDataSource include nothing of the stores under it;
#   - BriskenUI/Engine and BriskenUI/Model include nothing from BriskenUI/UI (the views build on the
#     engine and the models, never the other way round);
#   - BriskenUI/Model includes nothing from BriskenUI/Engine (the engine builds on the models);
#   - the libraries under Platform/ include no deliverable (they stand for outside libraries, which
#     know nothing of the program).
# Tests are left out: a test may use whatever it checks with.
#
#   cmake -DROOT=<source folder> [-DEXCEPTIONS=<file>] -P CheckLayerIncludes.cmake
#
# EXCEPTIONS lists includes still waiting to be mended, one "<file relative to ROOT> <included header>"
# a line ('#' starts a comment); an exception that no longer occurs is an error too, so that the
# list only shrinks.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckLayerIncludes: ROOT is not set")
endif()

set(known "")
if(EXCEPTIONS)
  file(STRINGS ${EXCEPTIONS} lines REGEX "^[^#]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line)
      string(REGEX REPLACE "[ \t]+" " " line "${line}")
      list(APPEND known "${line}")
    endif()
  endforeach()
endif()
set(seen "")
set(offences "")

# The C and C++ sources and headers the format check reads (scripts/check-format).
set(source_globs *.c *.cc *.cpp *.cxx *.h *.hh *.hpp *.hxx *.inl *.ipp)

# sources(<out> <folder under ROOT> [RECURSE]): its C and C++ files relative to ROOT, tests left out.
function(sources out folder)
  set(globs ${source_globs})
  list(TRANSFORM globs PREPEND ${ROOT}/${folder}/)
  if(ARGN STREQUAL "RECURSE")
    file(GLOB_RECURSE files RELATIVE ${ROOT} ${globs})
  else()
    file(GLOB files RELATIVE ${ROOT} ${globs})
  endif()
  list(FILTER files EXCLUDE REGEX "(^|/)tests/")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# included(<out> <file relative to ROOT>): the headers it includes, each as "<name>|<written>". A
# relative include ("../../Lib/X.h", or a quoted one found beside the file) is named by the path it
# lands on, as the build's include folders name it: from the top folder for a deliverable, from the
# folder under Platform/<Name>/ or Effects/ for those.
function(included out file)
  file(STRINGS ${ROOT}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  get_filename_component(here ${ROOT}/${file} DIRECTORY)
  set(headers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" written "${line}")
    set(name "${written}")
    # A quoted include is looked for beside the file first, as the compiler does.
    if(written MATCHES "^\\.\\.?/" OR (line MATCHES "include[ \t]*\"" AND EXISTS ${here}/${written}))
      cmake_path(ABSOLUTE_PATH written BASE_DIRECTORY ${here} NORMALIZE OUTPUT_VARIABLE landed)
      cmake_path(IS_PREFIX ROOT ${landed} NORMALIZE inside)
      if(inside)
        file(RELATIVE_PATH name ${ROOT} ${landed})
        string(REGEX REPLACE "^(Platform|Effects)/" "" name "${name}")
        if(CMAKE_MATCH_1 STREQUAL "Platform")
          string(REGEX REPLACE "^[^/]+/" "" name "${name}")
        endif()
      endif()
    endif()
    list(APPEND headers "${name}|${written}")
  endforeach()
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# describe(<out> <file> <name|written> <why>): the line that names the offence.
function(describe out file entry why)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 written)
  set(text "${file} includes ${name}")
  if(NOT name STREQUAL written)
    string(APPEND text " (written ${written})")
  endif()
  set(${out} "${text}: ${why}" PARENT_SCOPE)
endfunction()

# check(<folder under ROOT> <regex of a forbidden header> <why>)
function(check folder forbidden why)
  if(NOT IS_DIRECTORY ${ROOT}/${folder})
    return()
  endif()
  sources(files ${folder} RECURSE)
  foreach(file IN LISTS files)
    included(headers ${file})
    foreach(entry IN LISTS headers)
      string(REGEX REPLACE "\\|.*$" "" header "${entry}")
      if(NOT header MATCHES "${forbidden}")
        continue()
      endif()
      if("${file} ${header}" IN_LIST known)
        list(APPEND seen "${file} ${header}")
        continue()
      endif()
      describe(text ${file} "${entry}" "${why}")
      list(APPEND offences "${text}")
    endforeach()
  endforeach()
  set(seen "${seen}" PARENT_SCOPE)
  set(offences "${offences}" PARENT_SCOPE)
endfunction()

check(BriskenUI/Engine "^(BriskenUI/)?UI/" "the engine does not include the views")
check(BriskenUI/Model "^(BriskenUI/)?UI/" "the models do not include the views")
check(BriskenUI/Model "^(BriskenUI/)?Engine/" "the models do not include the engine")

# The deliverables are the top folders with a CMakeLists.txt, and the effect plug-ins; each is included
# by its folder's name.
file(GLOB tops RELATIVE ${ROOT} ${ROOT}/*/CMakeLists.txt ${ROOT}/Effects/*/CMakeLists.txt)
set(deliverables "")
foreach(top IN LISTS tops)
  get_filename_component(folder ${top} DIRECTORY)
  get_filename_component(name ${folder} NAME)
  if(NOT name MATCHES "^(Platform|bench|data|tests|cmake|scripts|docs)$")
    list(APPEND deliverables ${name})
  endif()
endforeach()
if(deliverables)
  list(JOIN deliverables "|" alternatives)
  check(Platform "^(${alternatives})/" "a platform library does not include a deliverable")
endif()


# The map's rows: each library, lowest first, with the libraries of ours that it may include (it is
# included by its folder's name). ABOVE stands for every library before it in this order.
set(rows
    "Platform/Velmora Velmora"
    "Platform/Fenwarp Fenwarp Velmora"
    "Platform/Trivane Trivane Fenwarp Velmora"
    "Platform/AmbrelInt AmbrelInt Velmora"
    "Platform/Wendrik Wendrik AmbrelInt Fenwarp Trivane Velmora"
    "Platform/Zandry Zandry Fenwarp Trivane Velmora"
    "Platform/Hastrel Hastrel AmbrelInt Fenwarp Trivane Velmora Wendrik Zandry"
    "Platform/Dunmere Dunmere AmbrelInt Fenwarp Trivane Velmora"
    "Platform/Oskelt Oskelt Velmora"
    "Platform/Lusko Lusko Velmora"
    "Platform/Varnett Varnett Lusko Velmora"
    "Platform/Quolm Quolm Hastrel Lusko Varnett Velmora"
    "Platform/Nervil Nervil Velmora"
    "Platform/Ombral Ombral Velmora"
    "Platform/GridCut GridCut Trivane Velmora"
    "Platform/Elvask Elvask"
    "Platform/Ulmast Ulmast"
    "Platform/Dravint Dravint"
    "Platform/Crestal Crestal AmbrelInt Fenwarp Hastrel Trivane Velmora Wendrik Zandry"
    "Platform/SorventUtil SorventUtil AmbrelInt Crestal Dunmere Fenwarp Hastrel Oskelt Quolm Trivane Varnett Velmora Wendrik Zandry"
    "DataBase DataBase Velmora"
    "BriskenInt BriskenInt DataBase SorventUtil Velmora"
    "Dialmora Dialmora Trivane Velmora Zandry"
    "Fetchwell Fetchwell AmbrelInt Dialmora Fenwarp Hastrel Ombral Trivane Velmora Wendrik Zandry"
    "Clusterization Clusterization Nervil Velmora"
    "BriskenUtil BriskenUtil AmbrelInt BriskenInt Crestal Elvask Fenwarp Fetchwell Nervil Oskelt Quolm SorventUtil Trivane Velmora"
    "data data Nervil Quolm"
    "BriskenDataSource BriskenDataSource BriskenInt BriskenUtil DataBase Fenwarp Hastrel SorventUtil Trivane Velmora"
    "BriskenUndo BriskenUndo BriskenInt BriskenUtil Oskelt Quolm SorventUtil Velmora"
    "BriskenRename BriskenRename AmbrelInt BriskenInt BriskenUtil DataBase Oskelt Quolm SorventUtil Velmora"
    "BriskenResize BriskenResize BriskenUtil Crestal Fenwarp Quolm"
    "TintaraInt TintaraInt Fenwarp Velmora"
    "Effects/Tintara Tintara Dialmora Fenwarp GridCut Trivane Velmora Zandry"
    "Effects/Cortiva Cortiva Dialmora Fenwarp Ombral Trivane Velmora Zandry"
    "BriskenUI BriskenUI ABOVE"
    "Brisken Brisken ABOVE")
set(libraries "")
foreach(row IN LISTS rows)
  string(REPLACE " " ";" words "${row}")
  list(GET words 1 name)
  list(APPEND libraries ${name})
endforeach()
set(before "")
foreach(row IN LISTS rows)
  string(REPLACE " " ";" words "${row}")
  list(POP_FRONT words folder name)
  if(words STREQUAL "ABOVE")
    set(words ${before})
  endif()
  set(forbidden ${libraries})
  list(REMOVE_ITEM forbidden ${name} ${words})
  list(APPEND before ${name})
  if(NOT forbidden)
    continue()
  endif()
  list(JOIN forbidden "|" alternatives)
  check(${folder} "^(${alternatives})/" "${name} may include only what its row of the map names")
endforeach()

# The shared readers at the top of the catalogue library are used by every store beneath it (the
# folders named ...Impl/ under DataSource/), so they include none of them.
sources(shared BriskenDataSource)
foreach(file IN LISTS shared)
  included(headers ${file})
  foreach(entry IN LISTS headers)
    string(REGEX REPLACE "\\|.*$" "" header "${entry}")
    if(NOT header MATCHES "^BriskenDataSource/DataSource/[A-Za-z]*Impl/")
      continue()
    endif()
    if("${file} ${header}" IN_LIST known)
      list(APPEND seen "${file} ${header}")
    else()
      describe(text ${file} "${entry}" "the shared readers include no store")
      list(APPEND offences "${text}")
    endif()
  endforeach()
endforeach()

foreach(exception IN LISTS known)
  if(NOT exception IN_LIST seen)
    list(APPEND offences "${exception}: listed in ${EXCEPTIONS} but no longer included; take it off the list")
  endif()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Includes that run back up the layers:\n  ${text}")
endif()
message(STATUS "No include runs back up the layers")
