# The code page tables in the tree are what their generator writes today:
# a change to the generator comes with the tables it makes.
# -DPYTHON=interpreter -DGENERATOR=tools/gen_codepages.py -DTABLES=the .cpp -DWORK=scratch file
execute_process(COMMAND ${PYTHON} ${GENERATOR} OUTPUT_FILE ${WORK} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${ran}")
endif()
file(SHA256 ${WORK} generated)
file(SHA256 ${TABLES} stored)
if(NOT generated STREQUAL stored)
  message(FATAL_ERROR "${TABLES} is not what ${GENERATOR} writes (${WORK}); run: python3 ${GENERATOR} > ${TABLES}")
endif()
