# The programs are built hardened where the system's loader and C library
# take it (ELF systems: Linux, the BSDs): position-independent executables,
# so the loader places them at random; stack protectors on every function
# with an array or an address taken of a local, and probes that keep a large
# stack frame from jumping over the guard page; the C library's checked
# string and memory calls; and relocations read-only after start-up, every
# symbol bound at once (full RELRO). hardening-check in the package step reads
# each of these back from the built programs.
#
# No -fcf-protection: the linker marks a program for the processor's
# control-flow checks only when every object in it is marked, and Debian 12's
# C start files (Scrt1.o, crti.o) are not, so the marks would be lost.
#
# _FORTIFY_SOURCE needs the optimiser (without it the compiler warns, and
# warnings are errors), so Debug builds go without it. Windows builds (MinGW)
# take none of these: PE files have no RELRO, the linker marks them for ASLR
# and DEP by default, and MinGW's stack protector needs a runtime library of
# its own linked in.
if(WIN32 OR APPLE OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection
                    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro,-z,now)
