# Runs quarvel-cli script with SCRIPT on stdin in an empty system directory
# WORK and compares its output with EXPECTED and its exit code with
# EXPECTED_RC (0 unless given).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${CLI} --system-dir ${WORK} script
                INPUT_FILE ${SCRIPT}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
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
