# The check itself: on a small tree with one include of each kind it must
# name exactly the wrong ones and fail.
#   cmake -DCHECK=check_layers.cmake -DWORK=<scratch directory> -P check_layers_selftest.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
set(tree "${WORK}/src")
# Allowed: down a layer, the folder's own, a library's header, a ui folder on the core.
file(WRITE "${tree}/areas/Fine.h" "#include \"platform/SharedFile.h\"\n#include \"areas/CodePage.h\"\n#include <QtCore/QString>\n")
file(WRITE "${tree}/props/ui/Fine.cpp" "#include \"props/GlobalEdit.h\"\n#include \"widgets/QtPrompt.h\"\n#include \"ui_Fine.h\"\n")
# Wrong: up a layer, beside in a layer, core on ui, a folder with no place, a relative path.
file(WRITE "${tree}/areas/Up.h" "  #  include \"editor/CommandTable.h\"\n")
file(WRITE "${tree}/index/Beside.cpp" "#include <props/GlobalEdit.h>\n")
file(WRITE "${tree}/editor/ToUi.cpp" "#include \"widgets/QtPrompt.h\"\n")
file(WRITE "${tree}/select/ui/Beside.h" "#include \"props/ui/BoxEdit.h\"\n")
file(WRITE "${tree}/cli/ToUi.cpp" "#include \"app/ui/CommandLine.h\"\n")
file(WRITE "${tree}/misc/New.h" "\n")
file(WRITE "${tree}/script/Relative.cpp" "#include \"../editor/CommandTable.h\"\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DSRC=${tree} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE out)
set(expected
    "areas/Up.h: areas -> editor (editor/CommandTable.h)"
    "cli/ToUi.cpp: cli -> app/ui (app/ui/CommandLine.h)"
    "editor/ToUi.cpp: editor -> widgets (widgets/QtPrompt.h)"
    "index/Beside.cpp: index -> props (props/GlobalEdit.h)"
    "misc/New.h: the folder misc has no place in the order of the modules"
    "script/Relative.cpp: ../editor/CommandTable.h is not named from src/"
    "select/ui/Beside.h: select/ui -> props/ui (props/ui/BoxEdit.h)"
    "7 include(s) go against the order of the modules")
set(missing)
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    list(APPEND missing "${line}")
  endif()
endforeach()
if(rc EQUAL 0 OR missing)
  list(JOIN missing "\n" missing)
  message(FATAL_ERROR "the check gave exit code ${rc} and\n${out}\nwithout\n${missing}")
endif()
message("the check names the wrong includes and only those")
