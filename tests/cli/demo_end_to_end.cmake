# Runs the built quarvel-cli on copies of the demo system directory and checks
# what it prints. -DCLI=binary -DDEMO=demo dir -DWORK=scratch dir
# -DDEMO_TOOL=quarvel-demo -DGOLDEN=folder of the expected outputs
# -DVERSION=the project's version
# -DEMULATOR=what runs the binaries, its words joined by '|' (Wine for the
# windows preset; empty: they run as they are) -DCRLF=ON where the programs
# end their lines with CR LF (Windows). -DUPDATE_GOLDEN=ON writes the expected
# outputs instead of comparing them (from the Linux build).
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${DEMO}/QUARVEL.PRO ${DEMO}/FGROUPS.VK DESTINATION ${WORK})

# read_output(FILE VAR): what a program wrote to FILE, as the Linux build
# writes it. CMake reads text without its CRs; on Windows every line must
# have ended with CR LF, none with a lone LF.
function(read_output file var)
  if(CRLF)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" " \\1" bytes "${hex}")
    string(REGEX MATCHALL " 0a" lf "${bytes}")
    string(REGEX MATCHALL " 0d 0a" crlf "${bytes}")
    list(LENGTH lf lfs)
    list(LENGTH crlf crlfs)
    if(NOT lfs EQUAL crlfs)
      message(FATAL_ERROR "${file}: ${lfs} line ends, ${crlfs} of them CR LF")
    endif()
  endif()
  file(READ ${file} text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

# run_cli_in(FOLDER CODE ARGS...): quarvel-cli ARGS in FOLDER, its exit code
# CODE; out and err as the Linux build prints them.
function(run_cli_in folder expected_code)
  execute_process(COMMAND ${EMULATOR} ${CLI} ${ARGN} WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE code OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr)
  read_output(${WORK}/stdout out)
  read_output(${WORK}/stderr err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "quarvel-cli ${ARGN}: exit ${code}, expected ${expected_code}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# In the demo directory, where the demo's paths resolve also when they had
# to be stored relative to it.
function(run_cli expected_code)
  run_cli_in(${DEMO} ${expected_code} -d ${WORK} ${ARGN})
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_match text pattern what)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: no match for '${pattern}' in:\n${text}")
  endif()
endfunction()

# The text must be the expected output GOLDEN/name, which the Linux build
# wrote: the same bytes on every system, line ends aside.
function(expect_golden text name)
  if(UPDATE_GOLDEN)
    file(WRITE ${GOLDEN}/${name} "${text}")
    return()
  endif()
  file(READ ${GOLDEN}/${name} expected)
  if(NOT text STREQUAL expected)
    file(WRITE ${WORK}/${name} "${text}")
    message(FATAL_ERROR "${name} differs from ${GOLDEN}/${name}: see ${WORK}/${name}")
  endif()
endfunction()

# The same version line on every system.
run_cli_in(${WORK} 0 --version)
if(NOT out STREQUAL "quarvel-cli ${VERSION}\n")
  message(FATAL_ERROR "quarvel-cli --version printed '${out}'")
endif()

run_cli(0 index --stats)
expect_match("${out}" "^areas\t42\nentries\t[1-9][0-9]*\nseconds\t[0-9.]+\nmissingListings\t[0-9]+\nunresolvedPaths\t[0-9]+\nareasWithoutListing\t[0-9]+\n$" "index --stats")
file(SIZE ${WORK}/FILESIDX.VK index_size)
file(SHA256 ${WORK}/FILESIDX.VK built_index)
math(EXPR remainder "${index_size} % 15")
if(index_size EQUAL 0 OR NOT remainder EQUAL 0)
  message(FATAL_ERROR "FILESIDX.VK has ${index_size} bytes")
endif()

run_cli(0 list)
expect_match("${out}" "14\tJeux et Démos\n" "list")
expect_match("${out}" "23\tÜbersetzungen\n" "list")
expect_match("${out}" "21\t···<empty definition>···\n" "list")

run_cli(0 list --json)
expect_match("${out}" "\"number\": 18, \"empty\": false, \"name\": \"Música MIDI\"" "list --json")

run_cli(0 groups)
expect_match("${out}" "^1\tGeneral Public\n" "groups")
expect_match("${out}" "4\t···<empty definition>···\n" "groups")

# A write error (here a file size limit) fails with the reason and keeps the
# old index whole. Windows has no such limit (under Wine it would bind Wine's
# own processes too).
find_program(SH sh)
if(SH AND NOT EMULATOR)
  execute_process(COMMAND ${SH} -c "ulimit -f 1 && exec \"$0\" -d \"$1\" index" ${CLI} ${WORK} WORKING_DIRECTORY ${DEMO}
    RESULT_VARIABLE code ERROR_VARIABLE err)
  file(SHA256 ${WORK}/FILESIDX.VK kept_index)
  if(NOT code EQUAL 1 OR NOT err MATCHES "FILESIDX.VK has not been changed" OR NOT kept_index STREQUAL built_index
     OR EXISTS ${WORK}/FILESIDX.BIN)
    message(FATAL_ERROR "index under a file size limit: exit ${code}\n${err}")
  endif()
endif()

run_cli(2 no-such-verb)
file(REMOVE ${WORK}/QUARVEL.PRO)
run_cli(1 index)

# The demo with its paths stored relative to it, in the DOS form: the same
# board on every system, so every output is the one the Linux build gives
# (its listings end their lines with LF or with CR LF, one is missing).
set(BOARD ${WORK}/board)
execute_process(COMMAND ${EMULATOR} ${DEMO_TOOL} --relative ${BOARD} RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quarvel-demo --relative: exit ${code}")
endif()
run_cli_in(${BOARD} 0 -d . index --stats)
string(REGEX REPLACE "seconds\t[0-9.]+\n" "" stats "${out}")
expect_golden("${stats}" index-stats.txt)
file(SHA256 ${BOARD}/FILESIDX.VK index_hash)
expect_golden("${index_hash}\n" FILESIDX.VK.sha256)
# The same board in a system directory whose name is not ASCII, named by -d
# and by VELKARAN (on Windows through the wide command line and environment).
set(ACCENTED "${WORK}/Système")
file(COPY ${BOARD}/QUARVEL.PRO ${BOARD}/FGROUPS.VK ${BOARD}/LISTINGS DESTINATION ${ACCENTED})
run_cli_in(${ACCENTED} 0 -d ${ACCENTED} index)
file(SHA256 ${ACCENTED}/FILESIDX.VK accented_hash)
if(NOT accented_hash STREQUAL index_hash)
  message(FATAL_ERROR "the index built in ${ACCENTED} differs from the one of the same board in ${BOARD}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env VELKARAN=${ACCENTED} ${EMULATOR} ${CLI} list
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_FILE ${WORK}/stdout ERROR_VARIABLE err)
read_output(${WORK}/stdout out)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "VELKARAN=${ACCENTED} quarvel-cli list: exit ${code}\n${err}")
endif()
expect_golden("${out}" list.txt)

foreach(command "list" "list --json" "groups" "groups --json")
  separate_arguments(args UNIX_COMMAND "${command}")
  run_cli_in(${BOARD} 0 -d . ${args})
  string(REPLACE " --" "-" name "${command}")
  expect_golden("${out}" ${name}.txt)
endforeach()
run_cli_in(${BOARD} 0 -d . script ${GOLDEN}/demo.script)
expect_golden("${out}${err}" script.txt)
run_cli_in(${BOARD} 0 -d . list --json)
expect_golden("${out}" list-after-script.txt)

# The generator: same bytes on every run, and no overwriting without --force.
execute_process(COMMAND ${EMULATOR} ${DEMO_TOOL} ${WORK}/fresh RESULT_VARIABLE code OUTPUT_QUIET)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quarvel-demo into a new directory: exit ${code}")
endif()
file(SHA256 ${WORK}/fresh/QUARVEL.PRO first_run)
execute_process(COMMAND ${EMULATOR} ${DEMO_TOOL} ${WORK}/fresh RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "--force")
  message(FATAL_ERROR "quarvel-demo over an existing QUARVEL.PRO: exit ${code}\n${err}")
endif()
execute_process(COMMAND ${EMULATOR} ${DEMO_TOOL} --force ${WORK}/fresh RESULT_VARIABLE code OUTPUT_QUIET)
file(SHA256 ${WORK}/fresh/QUARVEL.PRO second_run)
if(NOT code EQUAL 0 OR NOT first_run STREQUAL second_run)
  message(FATAL_ERROR "quarvel-demo --force: exit ${code}, same bytes: ${first_run} ${second_run}")
endif()
