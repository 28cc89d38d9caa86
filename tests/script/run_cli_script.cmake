# Runs quarvel-cli script with SCRIPT on stdin in an empty system directory
# WORK and compares its output with EXPECTED and its exit code with
# EXPECTED_RC (0 unless given); <WORK> in EXPECTED stands for WORK. EMULATOR and WINDOWS as CliOutput.cmake
# takes them: on Windows the binary's CR LF line ends are compared as LF.
include(${CMAKE_CURRENT_LIST_DIR}/../support/CliOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${EMULATOR} ${CLI} --system-dir ${WORK} script
                INPUT_FILE ${SCRIPT}
                OUTPUT_FILE ${WORK}.out ERROR_VARIABLE err RESULT_VARIABLE rc)
read_cli_output(${WORK}.out out)
file(READ ${EXPECTED} expected)
string(REPLACE "<WORK>" "${WORK}" expected "${expected}") # the system directory, as messages name it
if(NOT DEFINED EXPECTED_RC)
  set(EXPECTED_RC 0)
endif()
if(NOT rc EQUAL EXPECTED_RC)
  message(FATAL_ERROR "quarvel-cli script exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs:\n${out}\nexpected:\n${expected}")
endif()
