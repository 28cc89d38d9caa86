# quarvel_warnings: the warning set every target of the project builds with.
add_library(quarvel_warnings INTERFACE)
target_compile_options(quarvel_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion>
  $<$<CXX_COMPILER_ID:MSVC>:/W4>)
if(QUARVEL_WERROR)
  target_compile_options(quarvel_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()
# g++ 12 reports -Wrestrict inside std::string's own code when optimising
# (GCC bug 105329, fixed in 13): a false positive on correct string appends.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(quarvel_warnings INTERFACE -Wno-restrict)
endif()
