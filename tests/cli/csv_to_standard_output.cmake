# export --csv to standard output gives the bytes export --csv --output
# writes: on Windows, whose standard output ends its lines with CR LF, the
# table's CR LF line ends must not be doubled.
# -DCLI=binary -DDEMO=the demo the build wrote -DWORK=scratch dir
# -DEMULATOR=what runs the binary, as CliOutput.cmake takes it
include(${CMAKE_CURRENT_LIST_DIR}/../support/CliOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DEMO}/QUARVEL.PRO DESTINATION ${WORK})
execute_process(COMMAND ${EMULATOR} ${CLI} -d . export --csv
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE printed OUTPUT_FILE ${WORK}/printed.csv)
execute_process(COMMAND ${EMULATOR} ${CLI} -d . export --csv --output written.csv
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE wrote)
if(NOT printed EQUAL 0 OR NOT wrote EQUAL 0)
  message(FATAL_ERROR "export --csv: exit ${printed}, with --output exit ${wrote}")
endif()
file(SHA256 ${WORK}/printed.csv printed_hash)
file(SHA256 ${WORK}/written.csv written_hash)
if(NOT printed_hash STREQUAL written_hash)
  message(FATAL_ERROR "${WORK}/printed.csv differs from the file export --csv --output wrote, ${WORK}/written.csv")
endif()
