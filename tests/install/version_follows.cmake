# cmake -DSOURCE=<source tree> -DWORK=<scratch folder> -DUI=ON|OFF -DGENERATOR=<generator> -P version_follows.cmake
#
# The version and its release date are changed in the top CMakeLists.txt of a
# copy of the source, and nothing else: configuring that copy must give the
# new ones to every file that tells them (the manual pages, the AppStream
# release, the Debian changelog, the package's name and version, and the
# compile definition --version prints), and the old ones to none.
cmake_minimum_required(VERSION 3.25)

macro(check condition what)
  cmake_language(EVAL CODE "if(NOT (${condition}))\n message(FATAL_ERROR [==[${what}]==])\nendif()")
endmacro()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/src)
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(build|\\.git)$")
    file(COPY ${SOURCE}/${entry} DESTINATION ${WORK}/src)
  endif()
endforeach()

file(READ ${WORK}/src/CMakeLists.txt top)
string(REGEX MATCH "project\\(Quarvel VERSION ([0-9.]+)" found "${top}")
check("found" "the top CMakeLists.txt sets no project(Quarvel VERSION ...)")
set(old_version ${CMAKE_MATCH_1})
string(REGEX MATCH "set\\(QUARVEL_RELEASE_DATE ([0-9-]+)\\)" found "${top}")
check("found" "the top CMakeLists.txt sets no QUARVEL_RELEASE_DATE")
set(old_date ${CMAKE_MATCH_1})
string(REPLACE "project(Quarvel VERSION ${old_version}" "project(Quarvel VERSION 9.8.7" top "${top}")
string(REPLACE "set(QUARVEL_RELEASE_DATE ${old_date})" "set(QUARVEL_RELEASE_DATE 2031-02-03)" top "${top}")
file(WRITE ${WORK}/src/CMakeLists.txt "${top}")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${WORK}/src -B ${WORK}/build -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
                        -DQUARVEL_BUILD_TESTS=OFF -DQUARVEL_BUILD_UI=${UI}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
check("rc EQUAL 0" "configuring the copy failed: ${err}")

set(made ${WORK}/build/packaging)
# Each file, and what it must say: a regular expression over its text.
set(expectations
    "quarvel.1|^\\.TH QUARVEL 1 \"2031-02-03\" \"Quarvel 9\\.8\\.7\""
    "quarvel-cli.1|^\\.TH QUARVEL-CLI 1 \"2031-02-03\" \"Quarvel 9\\.8\\.7\""
    "org.quarvel.Quarvel.metainfo.xml|<release version=\"9\\.8\\.7\" date=\"2031-02-03\">"
    "changelog|^quarvel \\(9\\.8\\.7\\) .*\n -- [^\n]*  Mon, 03 Feb 2031 12:00:00 \\+0000\n")
foreach(expectation IN LISTS expectations)
  string(REPLACE "|" ";" pair "${expectation}")
  list(GET pair 0 name)
  list(GET pair 1 pattern)
  check("EXISTS ${made}/${name}" "the build made no ${name}")
  file(READ ${made}/${name} text)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${name} does not follow the version and date in CMake:\n${text}")
  endif()
  foreach(stale ${old_version} ${old_date})
    string(FIND "${text}" "${stale}" at)
    check("at EQUAL -1" "${name} still tells ${stale}")
  endforeach()
  if(text MATCHES "@[A-Z_0-9]+@")
    message(FATAL_ERROR "${name} keeps the placeholder ${CMAKE_MATCH_0}")
  endif()
endforeach()

# The package: cpack names it quarvel_VERSION_ARCH.deb from this version.
file(READ ${WORK}/build/CPackConfig.cmake cpack)
foreach(line "set(CPACK_PACKAGE_VERSION \"9.8.7\")" "set(CPACK_DEBIAN_FILE_NAME \"DEB-DEFAULT\")")
  string(FIND "${cpack}" "${line}" at)
  check("at GREATER -1" "CPackConfig.cmake lacks ${line}")
endforeach()

# --version prints the compile definition every module is built with.
file(READ ${WORK}/build/compile_commands.json commands)
string(FIND "${commands}" "QUARVEL_VERSION=\\\\\\\"9.8.7\\\\\\\"" at)
check("at GREATER -1" "the programs are not compiled with QUARVEL_VERSION 9.8.7")
string(FIND "${commands}" "QUARVEL_VERSION=\\\\\\\"${old_version}\\\\\\\"" at)
check("at EQUAL -1" "some file is compiled with the old QUARVEL_VERSION")
message(STATUS "every file follows the version set in CMake")
