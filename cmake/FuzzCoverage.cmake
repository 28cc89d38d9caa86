# The fuzz build's coverage: libFuzzer steers by the edges it sees, and it
# sees only code compiled with its instrumentation. The fuzz targets
# themselves get -fsanitize=fuzzer (fuzz/CMakeLists.txt); every module of the
# core they link gets the instrumentation without libFuzzer's main, so the
# edges of the code under test count. The tests of the same build link these
# modules too: the sanitizer runtime they link takes the coverage callbacks.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QUARVEL_BUILD_FUZZ needs clang (libFuzzer): CMAKE_CXX_COMPILER is ${CMAKE_CXX_COMPILER_ID}")
endif()
get_target_property(quarvel_core_modules quarvel_core INTERFACE_LINK_LIBRARIES)
foreach(module ${quarvel_core_modules})
  target_compile_options(${module} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
