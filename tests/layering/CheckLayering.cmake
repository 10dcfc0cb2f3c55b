# Checks every #include of the libraries against what their folder may include, so a lower
# library cannot grow a dependency on a higher one (every target has the project root on its
# include path, so the compiler alone would not notice).
#
#   cmake -DQT_INCLUDE_DIR=<Qt's include folder> [-DROOT=<source tree>] -P CheckLayering.cmake
#
# Each .h/.cpp file falls under the rule of the longest folder in the table below that holds it;
# a folder missing from the table may include anything but app/. Qt headers (<QFoo>,
# <QtCore/...>) are told apart by the Qt module folder under QT_INCLUDE_DIR that holds them.
# Prints one line per wrong include (file:line: the include, what it is, what the folder may
# include) and fails when there is any.
#
# Limits: every line that starts with #include counts, also inside #if branches (so the Windows
# branches are checked on Linux too) and inside /* */ comments.

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT)
  get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
endif()
if(NOT QT_INCLUDE_DIR OR NOT EXISTS "${QT_INCLUDE_DIR}/QtCore/QtCore")
  message(FATAL_ERROR "QT_INCLUDE_DIR must name Qt's include folder (the one holding QtCore/), "
                      "got '${QT_INCLUDE_DIR}'")
endif()

# Not checked: they may include anything.
set(UNCHECKED app bench data/tools fuzz tests)

# ---- What each folder may include --------------------------------------------------------------
# layer_rule(<folder> [FOLDERS <project folder>...] [QT <Qt module>...] [HEADERS <regex>...])
#   FOLDERS: project folders it may include (its own included); QT: Qt modules; HEADERS: other
#   non-standard headers (codec libraries, operating system), as anchored regular expressions.
# The C++ standard library is allowed everywhere.
set(RULE_FOLDERS "")
function(layer_rule folder)
  cmake_parse_arguments(R "" "" "FOLDERS;QT;HEADERS" ${ARGN})
  set(RULE_FOLDERS ${RULE_FOLDERS} ${folder} PARENT_SCOPE)
  set(rule_folders_${folder} ${folder} ${R_FOLDERS} PARENT_SCOPE)
  set(rule_qt_${folder} ${R_QT} PARENT_SCOPE)
  set(rule_headers_${folder} ${R_HEADERS} PARENT_SCOPE)
endfunction()

# Standard library only.
set(plain measure score view/geometry)
layer_rule(measure)
layer_rule(score                FOLDERS measure)
layer_rule(view/geometry        FOLDERS measure)
# + QtCore.
set(core ${plain} platform/core lang)
layer_rule(platform/core        QT QtCore HEADERS windows\\.h)
layer_rule(lang                 QT QtCore FOLDERS platform/core)
# + QtGui and the picture codecs. metafile/ is the sandboxed helper's drawing code.
set(gui ${core} view/decode view/decode/metafile)
layer_rule(view/decode          QT QtCore QtGui FOLDERS platform/core
                                HEADERS jpeglib\\.h jerror\\.h sys/resource\\.h windows\\.h)
layer_rule(view/decode/metafile QT QtCore QtGui QtSvg FOLDERS platform/core view/decode
                                HEADERS libwmf/.* emf2svg\\.h fcntl\\.h io\\.h windows\\.h)
# + QtWidgets and every folder below, nothing of app/.
set(widgets QtCore QtGui QtWidgets QtSvg QtSvgWidgets)
layer_rule(platform/gui         QT ${widgets} FOLDERS ${gui} HEADERS windows\\.h shellapi\\.h)
layer_rule(view/widget          QT ${widgets} FOLDERS ${gui} platform/gui)
layer_rule(measure/widget       QT ${widgets} FOLDERS ${gui} platform/gui view/widget)
layer_rule(import               QT ${widgets} FOLDERS ${gui} platform/gui view/widget measure/widget)

# ---- The C++ standard library --------------------------------------------------------------------
set(STD_HEADERS
  algorithm any array atomic barrier bit bitset charconv chrono codecvt compare complex concepts
  condition_variable coroutine deque exception execution expected filesystem flat_map flat_set
  format forward_list fstream functional future generator initializer_list iomanip ios iosfwd
  iostream istream iterator latch limits list locale map mdspan memory memory_resource mutex new
  numbers numeric optional ostream print queue random ranges ratio regex scoped_allocator
  semaphore set shared_mutex source_location span spanstream sstream stack stacktrace stdexcept
  stdfloat stop_token streambuf string string_view strstream syncstream system_error thread tuple
  type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant vector
  version
  # The C library, in its C++ spelling (<cmath>, not <math.h>).
  cassert cctype cerrno cfenv cfloat cinttypes climits clocale cmath csetjmp csignal cstdarg
  cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype)

# ---- Helpers --------------------------------------------------------------------------------------

# The rule folder of a project path: the longest folder of the table holding it, else its top
# folder (which then has no rule of its own).
function(folder_of path out)
  set(best "")
  foreach(folder IN LISTS RULE_FOLDERS)
    string(LENGTH "${folder}" len)
    string(LENGTH "${best}" best_len)
    if(len GREATER best_len)
      string(FIND "${path}" "${folder}/" at)
      if(at EQUAL 0)
        set(best ${folder})
      endif()
    endif()
  endforeach()
  if(best STREQUAL "")
    string(REGEX REPLACE "/.*" "" best "${path}")
  endif()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# The Qt module holding header `name` (QtCore, QtWidgets, ...), or "" when it is no Qt header.
function(qt_module_of name out)
  get_property(known GLOBAL PROPERTY "qt_module_of_${name}" SET)
  if(known)
    get_property(module GLOBAL PROPERTY "qt_module_of_${name}")
    set(${out} "${module}" PARENT_SCOPE)
    return()
  endif()
  set(module "")
  string(REGEX REPLACE "/.*" "" top "${name}")
  if(name MATCHES "^Qt[A-Za-z]+/" AND IS_DIRECTORY "${QT_INCLUDE_DIR}/${top}")
    set(module ${top})
  elseif(NOT name MATCHES "/")
    file(GLOB hits LIST_DIRECTORIES false "${QT_INCLUDE_DIR}/Qt*/${name}")
    if(hits)
      list(GET hits 0 hit)
      get_filename_component(dir "${hit}" DIRECTORY)
      get_filename_component(module "${dir}" NAME)
    endif()
  endif()
  set_property(GLOBAL PROPERTY "qt_module_of_${name}" "${module}")
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

# What `folder` may include, in words.
function(describe_rule folder out)
  if(NOT folder IN_LIST RULE_FOLDERS)
    set(${out} "only app/ and the tests, benchmarks, fuzz targets and data tools may include app/"
        PARENT_SCOPE)
    return()
  endif()
  set(parts "the C++ standard library")
  if(rule_qt_${folder})
    list(JOIN rule_qt_${folder} ", " qt)
    string(APPEND parts "; ${qt}")
  endif()
  list(TRANSFORM rule_folders_${folder} APPEND "/" OUTPUT_VARIABLE folders)
  list(JOIN folders ", " folders)
  string(APPEND parts "; ${folders}")
  if(rule_headers_${folder})
    list(JOIN rule_headers_${folder} ", " headers)
    string(REPLACE "\\" "" headers "${headers}")
    string(APPEND parts "; ${headers}")
  endif()
  set(${out} "${folder}/ may include ${parts}" PARENT_SCOPE)
endfunction()

# Checks one include of `file` (a project path under rule folder `folder`). Sets `verdict` to ""
# when allowed, else to what the include is.
function(check_include file folder quote name verdict)
  get_filename_component(file_dir "${file}" DIRECTORY)
  string(REGEX REPLACE "/.*" "" top "${name}")
  set(target "")
  if(quote STREQUAL "\"")
    if(EXISTS "${ROOT}/${file_dir}/${name}" AND NOT IS_DIRECTORY "${ROOT}/${file_dir}/${name}")
      get_filename_component(target "${ROOT}/${file_dir}/${name}" ABSOLUTE)
      file(RELATIVE_PATH target "${ROOT}" "${target}")
    elseif(name MATCHES "/")
      folder_of("${name}" named_folder)
      if(IS_DIRECTORY "${ROOT}/${top}" OR named_folder IN_LIST RULE_FOLDERS)
        set(target "${name}")
      endif()
    elseif(name MATCHES "^moc_.*\\.cpp$|\\.moc$|^ui_.*\\.h$")
      set(${verdict} "" PARENT_SCOPE)  # generated beside the file's own sources
      return()
    endif()
  endif()

  set(in_table TRUE)
  if(NOT folder IN_LIST RULE_FOLDERS)
    set(in_table FALSE)
  endif()

  if(NOT target STREQUAL "")
    folder_of("${target}" target_folder)
    if(in_table AND NOT target_folder IN_LIST rule_folders_${folder})
      set(${verdict} "${target_folder}/" PARENT_SCOPE)
    elseif(NOT in_table AND target_folder STREQUAL "app")
      set(${verdict} "app/" PARENT_SCOPE)
    else()
      set(${verdict} "" PARENT_SCOPE)
    endif()
    return()
  endif()

  if(name IN_LIST STD_HEADERS OR NOT in_table)
    set(${verdict} "" PARENT_SCOPE)
    return()
  endif()
  qt_module_of("${name}" module)
  if(NOT module STREQUAL "")
    if(module IN_LIST rule_qt_${folder})
      set(${verdict} "" PARENT_SCOPE)
    else()
      set(${verdict} "${module}" PARENT_SCOPE)
    endif()
    return()
  endif()
  foreach(pattern IN LISTS rule_headers_${folder})
    if(name MATCHES "^${pattern}$")
      set(${verdict} "" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  string(REGEX REPLACE "\\.h$" "" base "${name}")
  if(name MATCHES "^[a-z]+\\.h$" AND "c${base}" IN_LIST STD_HEADERS)
    set(${verdict} "the C spelling of <c${base}>" PARENT_SCOPE)
  else()
    set(${verdict} "not a C++ standard header" PARENT_SCOPE)
  endif()
endfunction()

# ---- The scan -------------------------------------------------------------------------------------
file(GLOB tops LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
list(SORT tops)
set(files "")
foreach(top IN LISTS tops)
  # Hidden folders and build folders (a CMakeCache.txt at their top) are no sources.
  if(NOT IS_DIRECTORY "${ROOT}/${top}" OR top MATCHES "^\\." OR EXISTS "${ROOT}/${top}/CMakeCache.txt")
    continue()
  endif()
  file(GLOB_RECURSE found RELATIVE "${ROOT}"
       "${ROOT}/${top}/*.h" "${ROOT}/${top}/*.hpp" "${ROOT}/${top}/*.cpp" "${ROOT}/${top}/*.cc")
  list(APPEND files ${found})
endforeach()
list(SORT files)

set(violations 0)
set(checked_files 0)
set(checked_includes 0)
foreach(file IN LISTS files)
  set(skip FALSE)
  foreach(unchecked IN LISTS UNCHECKED)
    string(FIND "${file}" "${unchecked}/" at)
    if(at EQUAL 0)
      set(skip TRUE)
    endif()
  endforeach()
  if(skip)
    continue()
  endif()
  folder_of("${file}" folder)
  math(EXPR checked_files "${checked_files} + 1")

  # One list element per line: first take out what CMake's lists would read as separators.
  file(READ "${ROOT}/${file}" text)
  string(REPLACE "\\" "/" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "^[ \t]*#[ \t]*include")
      continue()
    endif()
    math(EXPR checked_includes "${checked_includes} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      set(quote "${CMAKE_MATCH_1}")
      set(name "${CMAKE_MATCH_2}")
      if(quote STREQUAL "<")
        set(shown "<${name}>")
      else()
        set(shown "\"${name}\"")
      endif()
      check_include("${file}" "${folder}" "${quote}" "${name}" verdict)
    else()
      string(STRIP "${line}" shown)
      set(verdict "an include this check cannot read")
    endif()
    if(NOT verdict STREQUAL "")
      if(verdict STREQUAL "app/")
        describe_rule("" rule)
      else()
        describe_rule("${folder}" rule)
      endif()
      message("${file}:${number}: #include ${shown} (${verdict}): ${rule}")
      math(EXPR violations "${violations} + 1")
    endif()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "layering: ${violations} wrong-way include(s) in ${checked_files} files")
endif()
message(STATUS "layering: ${checked_includes} includes in ${checked_files} files, all allowed")
