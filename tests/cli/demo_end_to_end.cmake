# Runs the built quarvel-cli on copies of the demo system directory and checks
# what it prints.
# -DCLI=binary -DDEMO=the demo the build wrote -DWORK=scratch dir (short: the
# Windows paths of a demo in it must fit an area record)
# -DDEMO_TOOL=quarvel-demo -DGOLDEN=folder of the expected outputs
# -DVERSION=the project's version -DWINDOWS=ON for the Windows build
# -DEMULATOR=what runs the binaries, its words joined by '|' (Wine for the
# Windows build; empty: they run as they are).
# -DUPDATE_GOLDEN=ON, or QUARVEL_UPDATE_GOLDEN set in the environment,
# writes the expected outputs instead of comparing them (from the Linux
# build).
include(${CMAKE_CURRENT_LIST_DIR}/../support/CliOutput.cmake)
if(DEFINED ENV{QUARVEL_UPDATE_GOLDEN} AND NOT WINDOWS)
  set(UPDATE_GOLDEN ON)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# run_in(FOLDER CODE PROGRAM ARGS...): PROGRAM ARGS in FOLDER, its exit code
# CODE; out and err as the Linux build prints them. The environment is the
# caller's, with the entries of the list run_env.
function(run_in folder expected_code program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${EMULATOR} ${program} ${ARGN}
    WORKING_DIRECTORY ${folder} RESULT_VARIABLE code OUTPUT_FILE ${WORK}/stdout ERROR_FILE ${WORK}/stderr)
  read_cli_output(${WORK}/stdout out)
  read_cli_output(${WORK}/stderr err)
  if(NOT code EQUAL expected_code)
    message(FATAL_ERROR "${program} ${ARGN}: exit ${code}, expected ${expected_code}\n${out}${err}")
  endif()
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

# The index a run built: a whole number of 15-byte entries, and its hash.
function(expect_index file var)
  file(SIZE ${file} size)
  math(EXPR remainder "${size} % 15")
  if(size EQUAL 0 OR NOT remainder EQUAL 0)
    message(FATAL_ERROR "${file} has ${size} bytes")
  endif()
  file(SHA256 ${file} hash)
  set(${var} ${hash} PARENT_SCOPE)
endfunction()

# The demo with DOS paths (C:\VELKARAN\FILES\..., and E: for a CD-ROM that
# is not in the drive) in SYSTEM, the programs run from FROM: off Windows
# through the drive map, under Wine through the prefix's drive C:. Both
# builds give the same outputs and write the same files, the outputs of
# the Linux build in GOLDEN/dos-*. Only the E: areas differ by system: a
# drive the map leaves out off Windows, a path that does not exist on it.
function(compare_dos_board from system)
  run_in(${from} 0 ${CLI} -d ${system} list --json)
  expect_golden("${out}" dos-list-json.txt)
  run_in(${from} 0 ${CLI} -d ${system} groups)
  expect_golden("${out}" groups.txt)
  run_in(${from} 0 ${CLI} -d ${system} index --stats)
  string(REGEX REPLACE "seconds\t[0-9.]+\n" "" stats "${out}")
  if(WINDOWS)
    # E:\SIMTEL.BBS is not found, where the map found no drive for it.
    string(REPLACE "missingListings\t2\nunresolvedPaths\t0\n" "missingListings\t1\nunresolvedPaths\t1\n" stats
                   "${stats}")
  endif()
  expect_golden("${stats}" dos-index-stats.txt)
  expect_index(${system}/FILESIDX.VK dos_index)
  expect_golden("${dos_index}\n" FILESIDX.VK.sha256)
  run_in(${from} 3 ${CLI} -d ${system} check)
  string(REGEX MATCHALL "[0-9]+\t[a-z]+\t[a-z-]+\t" findings "${out}")
  set(elsewhere "")
  foreach(finding IN LISTS findings)
    if(finding MATCHES "^34\t")
      string(APPEND elsewhere "${finding}\n")
    endif()
  endforeach()
  list(FILTER findings EXCLUDE REGEX "^34\t")
  list(JOIN findings "\n" findings)
  expect_golden("${findings}\n" dos-check-codes.txt)
  if(WINDOWS)
    set(cd_rom "34\twarning\tfiles-path-missing\t\n34\terror\tlisting-missing\t\n")
  else()
    set(cd_rom "34\terror\tdrive-unmapped\t\n34\terror\tdrive-unmapped\t\n")
  endif()
  if(NOT elsewhere STREQUAL cd_rom)
    message(FATAL_ERROR "check of the DOS board: the CD-ROM area gave\n${elsewhere}")
  endif()
  # The session, on a copy: its output, the file it saved.
  set(copy ${WORK}/dos-session)
  file(REMOVE_RECURSE ${copy})
  file(COPY ${system}/QUARVEL.PRO ${system}/FGROUPS.VK DESTINATION ${copy})
  run_in(${from} 0 ${CLI} -d ${copy} script ${GOLDEN}/demo.script)
  expect_golden("${out}${err}" dos-script.txt)
  file(SHA256 ${copy}/QUARVEL.PRO saved)
  expect_golden("${saved}\n" dos-QUARVEL.PRO-after-script.sha256)
endfunction()

# The same version line on every system.
run_in(${WORK} 0 ${CLI} --version)
if(NOT out STREQUAL "quarvel-cli ${VERSION} (Quarvel/95 4.0r2 file formats)\n")
  message(FATAL_ERROR "quarvel-cli --version printed '${out}'")
endif()

# --- The demo with its paths relative to it, in the DOS form: the same board
# on every system, so every output is the one the Linux build gives. Its
# listings end their lines with LF or with CR LF; one is missing, one is on
# a CD-ROM that is not in the drive.
set(BOARD ${WORK}/board)
run_in(${WORK} 0 ${DEMO_TOOL} --relative ${BOARD})
file(SHA256 ${BOARD}/QUARVEL.PRO relative_board)
run_in(${BOARD} 0 ${CLI} -d . index --stats)
string(REGEX REPLACE "seconds\t[0-9.]+\n" "" stats "${out}")
expect_golden("${stats}" index-stats.txt)
expect_index(${BOARD}/FILESIDX.VK index_hash)
expect_golden("${index_hash}\n" FILESIDX.VK.sha256)

# The same board in a system directory whose name is not ASCII, named by -d
# and by VELKARAN (on Windows through the wide command line and environment).
set(ACCENTED "${WORK}/Système")
file(COPY ${BOARD}/QUARVEL.PRO ${BOARD}/FGROUPS.VK ${BOARD}/C DESTINATION ${ACCENTED})
run_in(${ACCENTED} 0 ${CLI} -d ${ACCENTED} index)
expect_index(${ACCENTED}/FILESIDX.VK accented_hash)
if(NOT accented_hash STREQUAL index_hash)
  message(FATAL_ERROR "the index built in ${ACCENTED} differs from the one of the same board in ${BOARD}")
endif()
set(run_env "VELKARAN=${ACCENTED}")
run_in(${WORK} 0 ${CLI} list)
set(run_env "")
expect_golden("${out}" list.txt)

foreach(command "list" "list --json" "groups" "groups --json")
  separate_arguments(args UNIX_COMMAND "${command}")
  run_in(${BOARD} 0 ${CLI} -d . ${args})
  string(REPLACE " --" "-" name "${command}")
  expect_golden("${out}" ${name}.txt)
endforeach()
run_in(${BOARD} 3 ${CLI} -d . check)
string(REGEX MATCHALL "[0-9]+\t[a-z]+\t[a-z-]+\t" findings "${out}")
list(JOIN findings "\n" findings)
expect_golden("${findings}\n" check-codes.txt)
run_in(${BOARD} 0 ${CLI} -d . script ${GOLDEN}/demo.script)
expect_golden("${out}${err}" script.txt)
run_in(${BOARD} 0 ${CLI} -d . list --json)
expect_golden("${out}" list-after-script.txt)

# --- The demo the build wrote, its records copied: off Windows a board with
# DOS paths on drive C: read through the drive map; on Windows the paths of
# its folder as Windows names them.
set(SYSTEM ${WORK}/system)
file(COPY ${DEMO}/QUARVEL.PRO ${DEMO}/FGROUPS.VK DESTINATION ${SYSTEM})
# The programs run from another folder; on Windows from the demo's own,
# where also the relative paths of a demo in a deep folder resolve.
set(FROM ${WORK})
if(WINDOWS)
  set(FROM ${DEMO})
else()
  set(run_env "QUARVEL_DRIVES=C=${DEMO}/C")
endif()

run_in(${FROM} 0 ${CLI} -d ${SYSTEM} list)
expect_match("${out}" "14\tJeux et Démos\n" "list")
expect_match("${out}" "23\tÜbersetzungen\n" "list")
expect_match("${out}" "21\t···<empty definition>···\n" "list")
run_in(${FROM} 2 ${CLI} -d ${SYSTEM} no-such-verb)

if(WINDOWS AND EMULATOR)
  # The conventions of cmd: /? for the help, and the folder typed with a
  # backslash before its closing quote, as cmd passes it on.
  run_in(${WORK} 0 ${CLI} /?)
  expect_match("${out}" "default: %VELKARAN%" "quarvel-cli /?")
  string(REPLACE "/" "\\" windows_cli "Z:${CLI}")
  file(WRITE ${WORK}/quoted.bat "@\"${windows_cli}\" -d \"C:\\My BBS\\VK\\\" list\r\n")
  run_in(${WORK} 2 cmd /c quoted.bat)
  expect_match("${err}" "the argument \"C:\\\\My BBS\\\\VK\" list\" has a double quote in it" "a folder typed as \"C:\\My BBS\\VK\\\"")
endif()

# The listings are found from any folder; the CD-ROM on drive E: is not in
# the drive (off Windows: the map does not name the drive).
run_in(${FROM} 0 ${CLI} -d ${SYSTEM} index --stats)
if(WINDOWS)
  set(expected_stats "missingListings\t2\nunresolvedPaths\t0\n")
else()
  set(expected_stats "missingListings\t1\nunresolvedPaths\t1\n")
endif()
expect_match("${out}" "^areas\t42\nentries\t98\nseconds\t[0-9.]+\n${expected_stats}areasWithoutListing\t0\nunreadableListings\t0\n$"
             "index --stats")
expect_index(${SYSTEM}/FILESIDX.VK built_index)
if(NOT built_index STREQUAL index_hash)
  message(FATAL_ERROR "the index of the demo differs from the one of the same board with relative paths")
endif()

if(NOT WINDOWS)
  # The check finds what the demo plants: the CD-ROM on drive E:, the paths
  # a deleted area left behind, the listing that is not there.
  run_in(${FROM} 3 ${CLI} -d ${SYSTEM} check)
  string(CONCAT check_lines
    "^34\terror\tdrive-unmapped\tlisting path E:\\\\SIMTEL.BBS: drive E: is not mapped\n"
    "34\terror\tdrive-unmapped\tfiles path E:\\\\SIMTEL\\\\: drive E: is not mapped\n"
    "36\twarning\tname-empty\t[^\n]*OLDAREA[^\n]*\n"
    "42\terror\tlisting-missing\tlisting C:\\\\VELKARAN\\\\FILES\\\\MISSING.BBS: [^\n]*/C/VELKARAN/FILES/MISSING.BBS "
    "does not exist\n$")
  expect_match("${out}" "${check_lines}" "check")
  run_in(${FROM} 3 ${CLI} -d ${SYSTEM} check --json)
  expect_match("${out}" "\"area\": 42, \"level\": \"error\", \"code\": \"listing-missing\"" "check --json")

  # What the Windows build must give on the same board under Wine (below).
  file(SHA256 ${SYSTEM}/QUARVEL.PRO dos_records)
  expect_golden("${dos_records}\n" dos-QUARVEL.PRO.sha256)
  compare_dos_board(${FROM} ${SYSTEM})

  # A write error (here a file size limit) fails with the reason and keeps
  # the old index whole. Windows has no such limit.
  find_program(SH sh)
  if(SH)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${SH} -c "ulimit -f 1 && exec \"$0\" -d \"$1\" index"
                            ${CLI} ${SYSTEM}
      RESULT_VARIABLE code ERROR_VARIABLE err)
    file(SHA256 ${SYSTEM}/FILESIDX.VK kept_index)
    if(NOT code EQUAL 1 OR NOT err MATCHES "FILESIDX.VK has not been changed" OR NOT kept_index STREQUAL built_index
       OR EXISTS ${SYSTEM}/FILESIDX.BIN)
      message(FATAL_ERROR "index under a file size limit: exit ${code}\n${err}")
    endif()
  endif()
endif()
set(run_env "")

# --- Under Wine, the same board with DOS paths as a BBS's own records name
# them: its drive C: is the prefix's (dosdevices/c:), where C:\VELKARAN is
# a link to the board's C/VELKARAN for the length of the test; E: is no
# drive of the prefix.
if(WINDOWS AND EMULATOR)
  if(DEFINED ENV{WINEPREFIX} AND NOT "$ENV{WINEPREFIX}" STREQUAL "")
    set(prefix "$ENV{WINEPREFIX}")
  else()
    list(GET EMULATOR 1 prefix)
  endif()
  set(velkaran ${prefix}/drive_c/VELKARAN)
  if(EXISTS ${prefix}/dosdevices/e: OR IS_SYMLINK ${prefix}/dosdevices/e:)
    message(FATAL_ERROR "the Wine prefix ${prefix} has a drive E:, which the demo's CD-ROM must not find")
  endif()
  if(IS_SYMLINK ${velkaran})
    file(REMOVE ${velkaran}) # left by a run that stopped
  elseif(EXISTS ${velkaran})
    message(FATAL_ERROR "${velkaran} is a folder of the prefix's own: the demo's C:\\VELKARAN cannot be laid out")
  endif()
  set(DOSBOARD ${WORK}/dos)
  run_in(${WORK} 0 ${DEMO_TOOL} --dos ${DOSBOARD})
  file(SHA256 ${DOSBOARD}/QUARVEL.PRO dos_records)
  expect_golden("${dos_records}\n" dos-QUARVEL.PRO.sha256)
  file(CREATE_LINK ${DOSBOARD}/C/VELKARAN ${velkaran} SYMBOLIC)
  compare_dos_board(${WORK} ${DOSBOARD})
  file(REMOVE ${velkaran})
endif()

file(REMOVE ${SYSTEM}/QUARVEL.PRO)
run_in(${WORK} 1 ${CLI} -d ${SYSTEM} index)
run_in(${WORK} 1 ${CLI} -d ${SYSTEM} check)

# --- The generator: the same bytes on every run, no overwriting without
# --force; with --relative the same bytes wherever it writes; off Windows
# also without it. On Windows it names its own folder, unless that is too
# deep for the 79 bytes of an area record: then it stores relative paths.
run_in(${WORK} 0 ${DEMO_TOOL} --relative ${WORK}/fresh)
file(SHA256 ${WORK}/fresh/QUARVEL.PRO first_run)
if(NOT first_run STREQUAL relative_board)
  message(FATAL_ERROR "quarvel-demo --relative wrote other records into another directory")
endif()
run_in(${WORK} 1 ${DEMO_TOOL} ${WORK}/fresh)
expect_match("${err}" "--force" "quarvel-demo over an existing QUARVEL.PRO")
run_in(${WORK} 0 ${DEMO_TOOL} --force ${WORK}/fresh)
file(SHA256 ${WORK}/fresh/QUARVEL.PRO second_run)
run_in(${WORK} 0 ${DEMO_TOOL} --force ${WORK}/fresh)
file(SHA256 ${WORK}/fresh/QUARVEL.PRO third_run)
if(NOT second_run STREQUAL third_run)
  message(FATAL_ERROR "quarvel-demo --force wrote other records on its second run")
endif()
set(DEEP ${WORK}/deep/a-folder-so-deep-that-no-path-of-the-demo-fits-the-79-bytes-of-an-area-record)
run_in(${WORK} 0 ${DEMO_TOOL} ${DEEP})
file(SHA256 ${DEEP}/QUARVEL.PRO deep_run)
file(SHA256 ${DEMO}/QUARVEL.PRO built_demo)
if(WINDOWS)
  expect_match("${out}" "does not fit an area record: its paths are stored relative to it" "quarvel-demo in ${DEEP}")
  if(NOT deep_run STREQUAL relative_board)
    message(FATAL_ERROR "quarvel-demo in a deep folder did not store the relative paths")
  endif()
  # In a folder whose paths fit, its Windows paths: its index is built from
  # any folder.
  run_in(${WORK} 0 ${DEMO_TOOL} ${WORK}/n)
  if(out MATCHES "relative")
    message(STATUS "the build tree is too deep for the demo's Windows paths: they are not tried")
  else()
    run_in(${WORK} 0 ${CLI} -d ${WORK}/n index --stats)
    expect_match("${out}" "^areas\t42\nentries\t98\n" "index of the demo with Windows paths")
  endif()
elseif(NOT second_run STREQUAL built_demo OR NOT deep_run STREQUAL built_demo)
  message(FATAL_ERROR "quarvel-demo wrote other records into another directory")
endif()
