#pragma once
// Which hand-written vector paths are compiled. They are for x86-64, whose
// every processor has SSE2 and many AVX2; elsewhere, and in a build made with
// QUARVEL_VECTOR_PATHS=OFF (which defines QUARVEL_PORTABLE_PATHS), the
// portable byte loops beside them are compiled instead, so that the paths
// other processors take are built and tested here too.
#if defined(__SSE2__) && !defined(QUARVEL_PORTABLE_PATHS)
#define QUARVEL_SSE2 1
#else
#define QUARVEL_SSE2 0
#endif

// AVX2 is chosen at run time, in functions compiled for it (a GNU attribute).
#if QUARVEL_SSE2 && defined(__GNUC__) && defined(__x86_64__)
#define QUARVEL_AVX2 1
#else
#define QUARVEL_AVX2 0
#endif
