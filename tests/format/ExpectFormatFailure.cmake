# Runs the format check on fixture files and passes only when it fails, naming the badly laid out
# file and not the well laid out one.
#
#   cmake -DCHECK=CheckFormat.cmake -DCLANG_FORMAT=<clang-format-14> -DBAD=<file> -DGOOD=<file>
#         -P ExpectFormatFailure.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DCLANG_FORMAT=${CLANG_FORMAT} "-DFILES=${BAD}\;${GOOD}" -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a badly laid out file:\n${output}")
endif()
get_filename_component(bad_name ${BAD} NAME)
get_filename_component(good_name ${GOOD} NAME)
if(NOT output MATCHES "${bad_name}:[0-9]+:[0-9]+: error" OR output MATCHES "${good_name}:")
  message(FATAL_ERROR "the check should name ${bad_name} with a line, and only it; it said:\n${output}")
endif()
if(NOT output MATCHES "1 of 2 files")
  message(FATAL_ERROR "the check should count one bad file of two; it said:\n${output}")
endif()
