#!/bin/sh
# Builds everything and runs every test: the g++ build with the desktop
# editor (GUI tests offscreen), the release build with the benchmarks (the
# bench preset), the core with the vector paths off, the core under ASan+UBSan with clang, and
# each fuzz target for a few seconds.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
JOBS="${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen

echo "== format (the repo's .clang-format)"
if ! git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror; then
    echo "these files are not in the repo's format: run clang-format -i on them"
    exit 1
fi

echo "== debug (g++, warnings are errors)"
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$JOBS"
ctest --preset debug -j "$JOBS"

echo "== bench (g++ release, tests and benchmarks built)"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$JOBS"

echo "== portable (g++, vector paths off, core only)"
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$JOBS"
ctest --preset portable -j "$JOBS"

echo "== asan (clang, ASan+UBSan, core only)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"

echo "== fuzz targets, a few seconds each"
for target in build/asan/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    corpus="build/asan/fuzz-corpus/$name"
    mkdir -p "$corpus"
    if ! "$target" -max_total_time="${FUZZ_SECONDS:-5}" -artifact_prefix="build/asan/$name-" "$corpus" \
        >"build/asan/$name.log" 2>&1; then
        tail -n 40 "build/asan/$name.log"
        echo "$name found a failing input (build/asan/$name-*)"
        exit 1
    fi
    echo "$name: $(grep -E '^Done' "build/asan/$name.log")"
done
# The core, quarvel-cli and their tests cross-built for Windows, the tests run under Wine.
echo "== windows (MinGW-w64 cross build, its tests under Wine in a fresh prefix)"
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/quarvel-wine.XXXXXX")"
export WINEPREFIX
# Wine's server and services of the prefix end with the step (see cmake/wine-run.sh).
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$WINEPREFIX.lock" "$WINEPREFIX.server"' EXIT
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$JOBS"
ctest --preset windows -j "$JOBS"
echo "All tests passed."
