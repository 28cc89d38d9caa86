# Runs quarvel-cli script with SCRIPT on stdin in an empty system directory
# WORK and compares its output with EXPECTED and its exit code with
# EXPECTED_RC (0 unless given). EMULATOR: what runs the binary, its words
# joined by '|'; CRLF: the binary ends its lines with CR LF (Windows), which
# are compared as LF.
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EMULATOR} ${CLI} --system-dir ${WORK} script
                INPUT_FILE ${SCRIPT}
                OUTPUT_FILE ${WORK}.out ERROR_VARIABLE err RESULT_VARIABLE rc)
# CMake reads text without its CRs: on Windows every line end must have been
# CR LF, none a lone LF.
if(CRLF)
  file(READ ${WORK}.out hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" " \\1" bytes "${hex}")
  string(REGEX MATCHALL " 0a" lf "${bytes}")
  string(REGEX MATCHALL " 0d 0a" crlf "${bytes}")
  list(LENGTH lf lfs)
  list(LENGTH crlf crlfs)
  if(NOT lfs EQUAL crlfs)
    message(FATAL_ERROR "not every line of the output ends with CR LF")
  endif()
endif()
file(READ ${WORK}.out out)
file(READ ${EXPECTED} expected)
if(NOT DEFINED EXPECTED_RC)
  set(EXPECTED_RC 0)
endif()
if(NOT rc EQUAL EXPECTED_RC)
  message(FATAL_ERROR "quarvel-cli script exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${out}\nexpected:\n${expected}")
endif()
