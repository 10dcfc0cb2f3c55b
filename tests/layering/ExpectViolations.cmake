# Runs the layering check on a tree with wrong-way includes planted in it and passes only when the
# check fails and reports exactly the lines listed in EXPECTED (file:line: #include ... (what it
# is)), no more, no fewer.
#
#   cmake -DCHECK=CheckLayering.cmake -DROOT=<tree> -DEXPECTED=<list> -DQT_INCLUDE_DIR=<dir>
#         -P ExpectViolations.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT} -DQT_INCLUDE_DIR=${QT_INCLUDE_DIR} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with wrong-way includes:\n${output}")
endif()

# The check's report lines, without the rule each one quotes.
string(REPLACE ";" "," output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(reported "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[^ :]+:[0-9]+: #include ")
    string(REGEX REPLACE "\\): .*" ")" line "${line}")
    list(APPEND reported "${line}")
  endif()
endforeach()

file(STRINGS ${EXPECTED} expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${reported})
set(extra ${reported})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "not reported:\n  ${missing}\nreported but not planted:\n  ${extra}\n"
                      "the check said:\n${output}")
endif()
list(LENGTH reported count)
message(STATUS "the check failed as it should, on all ${count} planted includes")
