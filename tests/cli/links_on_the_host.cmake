# Links of the host at the files a replace touches, made here (on the host
# also for the Windows build, which runs under Wine and sees them as Wine
# shows a link of the host): a symbolic link at QUARVEL.PRO stays, and the
# file it points to is replaced; a link planted at QUARVEL.BIN never costs
# what it points to. Linux removes that link and goes on; Wine cannot remove
# a link of the host without what it names, so there the import refuses and
# names it.
# -DCLI=binary -DDEMO=the demo the build wrote -DWORK=scratch dir
# -DEMULATOR=what runs the binary -DWINDOWS=whether it is the Windows build
include(${CMAKE_CURRENT_LIST_DIR}/../support/CliOutput.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/board ${WORK}/real)
file(COPY ${DEMO}/QUARVEL.PRO DESTINATION ${WORK}/real)
file(CREATE_LINK ../real/QUARVEL.PRO ${WORK}/board/QUARVEL.PRO SYMBOLIC)
execute_process(COMMAND ${EMULATOR} ${CLI} -d board export --output areas.json
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE exported)
if(NOT exported EQUAL 0)
  message(FATAL_ERROR "export: exit ${exported}")
endif()
file(READ ${WORK}/real/QUARVEL.PRO before HEX)
file(WRITE ${WORK}/real/QUARVEL.PRO "another version")

execute_process(COMMAND ${EMULATOR} ${CLI} -d board import areas.json
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE imported ERROR_VARIABLE err)
file(READ ${WORK}/real/QUARVEL.PRO after HEX)
if(NOT imported EQUAL 0 OR NOT IS_SYMLINK ${WORK}/board/QUARVEL.PRO OR NOT after STREQUAL before)
  message(FATAL_ERROR "import through the link: exit ${imported} (${err}); the link must stay and its file be replaced")
endif()

file(WRITE ${WORK}/victim "the victim's bytes")
file(CREATE_LINK ../victim ${WORK}/real/QUARVEL.BIN SYMBOLIC)
file(WRITE ${WORK}/real/QUARVEL.PRO "another version")
execute_process(COMMAND ${EMULATOR} ${CLI} -d board import areas.json
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE imported ERROR_VARIABLE err)
file(READ ${WORK}/victim victim)
if(NOT victim STREQUAL "the victim's bytes")
  message(FATAL_ERROR "import with a link at QUARVEL.BIN changed what it points to (exit ${imported}: ${err})")
endif()
file(READ ${WORK}/real/QUARVEL.PRO after HEX)
if(WINDOWS)
  if(NOT imported EQUAL 1 OR NOT err MATCHES "QUARVEL.BIN: a link to another file is there" OR NOT IS_SYMLINK
                                                                                               ${WORK}/real/QUARVEL.BIN)
    message(FATAL_ERROR "import with a link at QUARVEL.BIN: exit ${imported} (${err}); refused, the link left")
  endif()
elseif(NOT imported EQUAL 0 OR NOT after STREQUAL before OR EXISTS ${WORK}/real/QUARVEL.BIN
       OR IS_SYMLINK ${WORK}/real/QUARVEL.BIN)
  message(FATAL_ERROR "import with a link at QUARVEL.BIN: exit ${imported} (${err}); the link removed, the file replaced")
endif()
