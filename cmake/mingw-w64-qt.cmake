# Cross-builds the desktop editor for 64-bit Windows: the MinGW-w64 toolchain
# of the windows preset, against the Qt that scripts/build-windows.sh builds
# from Debian's source (QUARVEL_QT_PREFIX, which that script passes).
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake)

if(NOT QUARVEL_QT_PREFIX OR NOT EXISTS "${QUARVEL_QT_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "QUARVEL_QT_PREFIX ('${QUARVEL_QT_PREFIX}') names no Qt for MinGW-w64: "
                      "scripts/build-windows.sh builds one and configures this build against it")
endif()
# try_compile's projects read this file again and need the prefix as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUARVEL_QT_PREFIX)
list(APPEND CMAKE_FIND_ROOT_PATH ${QUARVEL_QT_PREFIX})
# Qt's build tools (moc, rcc, uic) are the host's own.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

# Qt's DLLs use the MinGW runtime as DLLs (libgcc_s_seh-1, libstdc++-6,
# libwinpthread-1); the programs use those same ones, so that one C++
# runtime serves the whole process, and they ship beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "")
set(QUARVEL_MINGW_RUNTIME_DLLS)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  get_filename_component(path "${path}" REALPATH)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "the MinGW runtime ${dll} is not found")
  endif()
  list(APPEND QUARVEL_MINGW_RUNTIME_DLLS ${path})
endforeach()

# Under Wine the built programs (the picture generator at build time, the
# tests) find Qt's DLLs and the runtime in their folders, and Qt's plugins.
set(dll_dirs ${QUARVEL_QT_PREFIX}/bin)
foreach(dll ${QUARVEL_MINGW_RUNTIME_DLLS})
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND dll_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
string(REPLACE ";" ":" dll_dirs "${dll_dirs}")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env QUARVEL_WINE_DLL_DIRS=${dll_dirs} QUARVEL_WINE_QT_PLUGINS=${QUARVEL_QT_PREFIX}/plugins
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${CMAKE_BINARY_DIR}/wineprefix)
