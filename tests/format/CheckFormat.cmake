# Checks that C++ files are laid out as the pinned .clang-format says, with the pinned clang-format.
#
#   cmake -DROOT=<source tree> -DCLANG_FORMAT=<clang-format-14> [-DFILES=<file;...>] -P CheckFormat.cmake
#
# Without FILES it checks the files changed since the whole tree was last formatted: the last
# commit listed in ROOT/.git-blame-ignore-revs (committed, staged, unstaged and new files alike).
# Where that commit is not in the history (no git, a shallow clone), every file is checked.
# Prints what clang-format would change, file and line, and fails when anything would change.
# tests/format/fixture is left out (laid out badly on purpose); the layering check's fixture holds
# a .clang-format that turns formatting off, as its expected report quotes line numbers.

cmake_minimum_required(VERSION 3.25)

if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message(FATAL_ERROR "CLANG_FORMAT must name clang-format 14 (Debian: clang-format-14), got '${CLANG_FORMAT}'")
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "version 14\\.")
  message(FATAL_ERROR "the layout is pinned to clang-format 14; ${CLANG_FORMAT} is ${version}")
endif()

set(FOLDERS app measure score view import lang platform tests bench fuzz data)

function(all_files out)
  set(files "")
  foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(changed_files out)
  set(baseline "")
  if(EXISTS ${ROOT}/.git-blame-ignore-revs)
    file(STRINGS ${ROOT}/.git-blame-ignore-revs revs REGEX "^[0-9a-f]+")
    list(POP_BACK revs baseline)
  endif()
  find_program(GIT git)
  set(known 1)
  if(baseline AND GIT)
    execute_process(COMMAND ${GIT} -C ${ROOT} rev-parse --verify --quiet ${baseline}^{commit}
                    RESULT_VARIABLE known OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(NOT known EQUAL 0)
    all_files(files)
    set(${out} ${files} PARENT_SCOPE)
    message(STATUS "checking every file (the last whole-tree format commit is not in this history)")
    return()
  endif()
  execute_process(COMMAND ${GIT} -C ${ROOT} diff --name-only ${baseline} -- ${FOLDERS}
                  OUTPUT_VARIABLE changed COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GIT} -C ${ROOT} ls-files --others --exclude-standard -- ${FOLDERS}
                  OUTPUT_VARIABLE added COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" files "${changed}${added}")
  list(FILTER files INCLUDE REGEX "\\.(h|cpp)$")
  set(${out} ${files} PARENT_SCOPE)
  message(STATUS "checking the files changed since ${baseline}")
endfunction()

if(DEFINED FILES)
  set(files ${FILES})
else()
  changed_files(files)
  list(FILTER files EXCLUDE REGEX "^tests/format/fixture/")  # badly laid out on purpose
endif()

set(failed 0)
set(checked 0)
foreach(file IN LISTS files)
  if(IS_ABSOLUTE ${file})
    set(path ${file})
  else()
    set(path ${ROOT}/${file})
  endif()
  if(NOT EXISTS ${path})  # deleted since
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${path}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT result EQUAL 0)
    math(EXPR failed "${failed} + 1")
    message("${said}")
  endif()
endforeach()

if(failed GREATER 0)
  message(FATAL_ERROR "${failed} of ${checked} files are not laid out as .clang-format says; "
                      "run clang-format-14 -i on them")
endif()
message(STATUS "${checked} files laid out as .clang-format says")
