# Runs the built quarvel-cli on a copy of the demo system directory (the
# listings stay where the demo's records point: its drive C, mapped through
# QUARVEL_DRIVES) and checks what it prints.
# -DCLI=binary -DDEMO=demo dir -DWORK=scratch dir -DDEMO_TOOL=quarvel-demo
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DEMO}/QUARVEL.PRO ${DEMO}/FGROUPS.VK DESTINATION ${WORK})
set(drives "QUARVEL_DRIVES=C=${DEMO}/C")

function(run_cli expected_code)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${drives} ${CLI} -d ${WORK} ${ARGN}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "quarvel-cli ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
  endif()
endfunction()

run_cli(0 list)
expect_match("${out}" "14\tJeux et Démos\n" "list")
expect_match("${out}" "23\tÜbersetzungen\n" "list")
expect_match("${out}" "21\t···<empty definition>···\n" "list")

run_cli(0 list --json)
expect_match("${out}" "\"number\": 18, \"empty\": false, \"name\": \"Música MIDI\"" "list --json")
expect_match("${out}" "\"listingPath\": \"c:\\\\\\\\velkaran\\\\\\\\files\\\\\\\\os2.bbs\"" "list --json")

run_cli(0 groups)
expect_match("${out}" "^1\tGeneral Public\n" "groups")
expect_match("${out}" "4\t···<empty definition>···\n" "groups")

run_cli(2 no-such-verb)

# The generator: same bytes on every run and wherever it writes (the records
# hold DOS paths), and no overwriting without --force.
execute_process(COMMAND ${DEMO_TOOL} ${WORK}/fresh RESULT_VARIABLE code OUTPUT_VARIABLE told)
if(NOT code EQUAL 0 OR NOT told MATCHES "QUARVEL_DRIVES=C=")
  message(FATAL_ERROR "quarvel-demo into a new directory: exit ${code}\n${told}")
endif()
file(SHA256 ${WORK}/fresh/QUARVEL.PRO first_run)
file(SHA256 ${DEMO}/QUARVEL.PRO built_demo)
if(NOT first_run STREQUAL built_demo)
  message(FATAL_ERROR "quarvel-demo wrote other records into another directory")
endif()
execute_process(COMMAND ${DEMO_TOOL} ${WORK}/fresh RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "--force")
  message(FATAL_ERROR "quarvel-demo over an existing QUARVEL.PRO: exit ${code}\n${err}")
endif()
execute_process(COMMAND ${DEMO_TOOL} --force ${WORK}/fresh RESULT_VARIABLE code OUTPUT_QUIET)
file(SHA256 ${WORK}/fresh/QUARVEL.PRO second_run)
if(NOT code EQUAL 0 OR NOT first_run STREQUAL second_run)
  message(FATAL_ERROR "quarvel-demo --force: exit ${code}, same bytes: ${first_run} ${second_run}")
endif()

# The listings are reached through the map alone.
run_cli(0 index --stats)
expect_match("${out}" "^areas\t42\nentries\t[1-9][0-9]*\nseconds\t[0-9.]+\nmissingListings\t1\nunresolvedPaths\t1\nareasWithoutListing\t[0-9]+\n$"
             "index --stats")
file(SIZE ${WORK}/FILESIDX.VK index_size)
file(SHA256 ${WORK}/FILESIDX.VK built_index)
math(EXPR remainder "${index_size} % 15")
if(index_size EQUAL 0 OR NOT remainder EQUAL 0)
  message(FATAL_ERROR "FILESIDX.VK has ${index_size} bytes")
endif()

# The check finds what the demo plants: the CD-ROM on drive E:, the paths a
# deleted area left behind, the listing that is not there.
run_cli(3 check)
string(CONCAT check_lines
  "^34\terror\tdrive-unmapped\tlisting path E:\\\\SIMTEL.BBS: drive E: is not mapped\n"
  "34\terror\tdrive-unmapped\tfiles path E:\\\\SIMTEL\\\\: drive E: is not mapped\n"
  "36\twarning\tname-empty\t[^\n]*OLDAREA[^\n]*\n"
  "42\terror\tlisting-missing\tlisting C:\\\\VELKARAN\\\\FILES\\\\MISSING.BBS: [^\n]*/C/VELKARAN/FILES/MISSING.BBS "
  "does not exist\n$")
expect_match("${out}" "${check_lines}" "check")
run_cli(3 check --json)
expect_match("${out}" "\"area\": 42, \"level\": \"error\", \"code\": \"listing-missing\"" "check --json")

# A write error (here a file size limit) fails with the reason and keeps the old index whole.
find_program(SH sh)
if(SH)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${drives} ${SH} -c "ulimit -f 1 && exec \"$0\" -d \"$1\" index"
                          ${CLI} ${WORK}
    RESULT_VARIABLE code ERROR_VARIABLE err)
  file(SHA256 ${WORK}/FILESIDX.VK kept_index)
  if(NOT code EQUAL 1 OR NOT err MATCHES "FILESIDX.VK has not been changed" OR NOT kept_index STREQUAL built_index
     OR EXISTS ${WORK}/FILESIDX.BIN)
    message(FATAL_ERROR "index under a file size limit: exit ${code}\n${err}")
  endif()
endif()

file(REMOVE ${WORK}/QUARVEL.PRO)
run_cli(1 index)
run_cli(1 check)
