# Reads every #include "module/..." of the sources under SRC and fails on an
# include the order of the modules does not allow. A module includes its own
# folder and any module of a layer below its own, never one beside it or above.
#   cmake -DSRC=<src directory> -P check_layers.cmake
cmake_minimum_required(VERSION 3.25)

# The core, bottom first (one target per module, linked in this order).
set(core_layers "platform res" "areas" "index props select app" "editor" "script" "cli")
# The windows, bottom first; every ui folder may also include the core below
# the script, which quarvel_ui links, and the core includes none of them.
set(ui_layers "widgets" "props/ui select/ui" "editor/ui" "app/ui")
set(core_under_ui platform res areas index props select app editor)

set(below)
foreach(layer IN LISTS core_layers)
  separate_arguments(modules UNIX_COMMAND "${layer}")
  foreach(module IN LISTS modules)
    set(allowed_${module} ${below} ${module})
  endforeach()
  list(APPEND below ${modules})
endforeach()
set(known ${below})
set(below ${core_under_ui})
foreach(layer IN LISTS ui_layers)
  separate_arguments(modules UNIX_COMMAND "${layer}")
  foreach(module IN LISTS modules)
    set(allowed_${module} ${below} ${module})
  endforeach()
  list(APPEND below ${modules})
  list(APPEND known ${modules})
endforeach()

# The widgets every window uses show what they are given: no domain code,
# so of the core only the platform's ports and the texts.
set(allowed_widgets platform res widgets)

# The module of a path under src/: "areas" or "props/ui".
function(module_of path out)
  string(REGEX MATCH "^[^/]+(/ui/)?" module "${path}")
  string(REGEX REPLACE "/$" "" module "${module}")
  set(${out} "${module}" PARENT_SCOPE)
endfunction()

if(NOT IS_DIRECTORY "${SRC}")
  message(FATAL_ERROR "no source directory '${SRC}'")
endif()
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT sources)
set(wrong 0)
set(read 0)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "/")
    continue() # none today; a file of no module is free
  endif()
  module_of("${source}" from)
  if(NOT from IN_LIST known)
    message("${source}: the folder ${from} has no place in the order of the modules")
    math(EXPR wrong "${wrong} + 1")
    continue()
  endif()
  file(STRINGS "${SRC}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
    if(header MATCHES "(^|/)\\.\\.?/")
      message("${source}: ${header} is not named from src/")
      math(EXPR wrong "${wrong} + 1")
      continue()
    endif()
    module_of("${header}" to)
    if(NOT to IN_LIST known)
      continue() # a library's header, as <QtCore/QString>
    endif()
    math(EXPR read "${read} + 1")
    if(NOT to IN_LIST allowed_${from})
      message("${source}: ${from} -> ${to} (${header})")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) go against the order of the modules")
endif()
message("${read} includes of the modules, all in order")
