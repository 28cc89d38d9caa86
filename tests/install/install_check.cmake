# cmake -DBUILD=<build tree> -DWORK=<scratch folder> -DUI=ON|OFF -DVERSION=x.y.z -P install_check.cmake
cmake_minimum_required(VERSION 3.25)

# Fails with what unless condition (an if() condition, as text) holds.
macro(check condition what)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${what}]==])\nendif()")
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home ${WORK}/elsewhere)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
check("rc EQUAL 0" "cmake --install failed: ${err}")
# A prefix moved elsewhere: the programs find their data from their own place.
file(RENAME ${WORK}/prefix ${WORK}/moved)
set(prefix ${WORK}/moved)

set(expected bin/quarvel-cli share/quarvel/quarvel.tip share/man/man1/quarvel-cli.1.gz
             share/bash-completion/completions/quarvel-cli share/doc/quarvel/copyright)
if(UI)
  list(APPEND expected bin/quarvel share/man/man1/quarvel.1.gz share/applications/org.quarvel.Quarvel.desktop
       share/metainfo/org.quarvel.Quarvel.metainfo.xml share/icons/hicolor/scalable/apps/org.quarvel.Quarvel.svg
       share/quarvel/translations/quarvel_de.qm share/quarvel/translations/quarvel_ru.qm)
  foreach(size 16 22 24 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/org.quarvel.Quarvel.png
         share/icons/hicolor/${size}x${size}@2/apps/org.quarvel.Quarvel.png)
  endforeach()
endif()
foreach(file IN LISTS expected)
  check("EXISTS ${prefix}/${file}" "not installed: ${file}")
endforeach()

# Run from a folder without tips, for a user without a data folder of their own.
set(run_env HOME=${WORK}/home XDG_DATA_HOME=${WORK}/home/data XDG_CONFIG_HOME=${WORK}/home/config
            QT_QPA_PLATFORM=offscreen)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${prefix}/bin/quarvel-cli --version
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out)
check("rc EQUAL 0" "the installed quarvel-cli --version failed")
check("out STREQUAL \"quarvel-cli ${VERSION} (Quarvel/95 4.0r2 file formats)\n\"" "quarvel-cli --version: ${out}")
if(UI)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${prefix}/bin/quarvel --version
                  WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  check("rc EQUAL 0" "the installed quarvel --version failed")
  check("out MATCHES \"^quarvel ${VERSION} \"" "quarvel --version: ${out}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${run_env} ${prefix}/bin/quarvel --help
                  WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  check("rc EQUAL 0" "the installed quarvel --help failed")
  string(FIND "${out}" "tips       ${prefix}/share/quarvel/quarvel.tip\n" at)
  check("at GREATER -1" "the installed quarvel does not find its tips in the prefix:\n${out}")

  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${prefix}/share/applications/org.quarvel.Quarvel.desktop
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    check("rc EQUAL 0 AND out STREQUAL \"\"" "desktop-file-validate: ${out}")
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${prefix}/share/metainfo/org.quarvel.Quarvel.metainfo.xml
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    check("rc EQUAL 0" "appstreamcli validate: ${out}")
  endif()
endif()

# Each manual page renders without a warning.
find_program(MAN man)
if(MAN)
  file(GLOB pages ${prefix}/share/man/man1/*.gz)
  foreach(page IN LISTS pages)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${MAN} --warnings -l ${page}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    check("rc EQUAL 0 AND warnings STREQUAL \"\"" "man ${page}: ${warnings}")
  endforeach()
endif()

# The manual page of quarvel-cli names every command, option and script verb
# the program itself lists.
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=200 LC_ALL=C ${MAN} -l ${prefix}/share/man/man1/quarvel-cli.1.gz
                OUTPUT_VARIABLE manual ERROR_QUIET)
execute_process(COMMAND ${prefix}/bin/quarvel-cli --help OUTPUT_VARIABLE help)
execute_process(COMMAND ${prefix}/bin/quarvel-cli script --help OUTPUT_VARIABLE script_help)
string(REGEX MATCHALL "\n  [a-z][a-z-]+" names "${help}\n${script_help}")
string(REGEX MATCHALL "--[a-z][a-z-]+" options "${help}")
foreach(name IN LISTS names options)
  string(STRIP "${name}" name)
  # As a word of its own: "check" is not found in "checks".
  check("manual MATCHES \"(^|[^a-z-])${name}([^a-z-]|$)\"" "quarvel-cli(1) does not tell of ${name}")
endforeach()

# bash completes the commands and their options from the program itself.
find_program(BASH bash)
if(BASH AND EXISTS /usr/share/bash-completion/bash_completion)
  file(WRITE ${WORK}/complete.sh "
source /usr/share/bash-completion/bash_completion
source ${prefix}/share/bash-completion/completions/quarvel-cli
complete_line() { COMP_LINE=\"$1\"; COMP_POINT=\${#COMP_LINE}; read -ra COMP_WORDS <<< \"$1\";
  [[ $1 == *' ' ]] && COMP_WORDS+=(''); COMP_CWORD=$((\${#COMP_WORDS[@]} - 1)); COMPREPLY=(); _quarvel_cli;
  echo \"\${COMPREPLY[*]}\"; }
complete_line 'quarvel-cli -d /tmp i'
complete_line 'quarvel-cli index --st'
")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${prefix}/bin:$ENV{PATH} ${BASH} ${WORK}/complete.sh
                  OUTPUT_VARIABLE completed RESULT_VARIABLE rc)
  check("rc EQUAL 0 AND completed STREQUAL \"index import\n--stats --strict\n\"" "bash completion gave: ${completed}")
endif()
message(STATUS "installed and checked in ${prefix}")
