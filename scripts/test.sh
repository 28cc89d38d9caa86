#!/bin/sh
# Builds everything and runs every test: the g++ build with the desktop
# editor (GUI tests offscreen), the release build with its vector paths as
# users get them (the bench preset: its tests, and the benchmarks built), its
# Debian package made and inspected, the
# core with the vector paths off, the core under ASan+UBSan with clang, the
# fuzz targets side by side for FUZZ_SECONDS (5) seconds each, and the
# Windows builds under Wine: the core and quarvel-cli, then the desktop
# editor with its setup.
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

echo "== bench (g++ release, tests and benchmarks built; the tests run)"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$JOBS"
ctest --preset bench -j "$JOBS"

echo "== package (the Debian package of the bench build, inspected; lintian)"
tests/install/check_package.sh build/bench

echo "== portable (g++, vector paths off, core only)"
cmake --preset portable >/dev/null
cmake --build --preset portable -j "$JOBS"
ctest --preset portable -j "$JOBS"

echo "== asan (clang, ASan+UBSan, core only)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"

FUZZ_SECONDS="${FUZZ_SECONDS:-5}"
echo "== fuzz targets, $FUZZ_SECONDS seconds each, side by side"
# Each target starts from its corpus (kept in the build) and the seeds its
# build wrote; a failing input is written to build/asan/NAME-*.
running=""
for target in build/asan/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name="$(basename "$target")"
    corpus="build/asan/fuzz-corpus/$name"
    seeds="build/asan/fuzz/seeds/$name"
    mkdir -p "$corpus"
    [ -d "$seeds" ] || seeds=""
    "$target" -max_total_time="$FUZZ_SECONDS" -artifact_prefix="build/asan/$name-" "$corpus" ${seeds:+"$seeds"} \
        >"build/asan/$name.log" 2>&1 &
    running="$running $!:$name"
done
failed=""
for job in $running; do
    name="${job#*:}"
    log="build/asan/$name.log"
    if wait "${job%%:*}"; then
        echo "$name: $(grep -E '^Done' "$log"); $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | sed -E 's/.*DONE +//')"
    else
        tail -n 40 "$log"
        echo "$name found a failing input (build/asan/$name-*, log $log)"
        failed="$failed $name"
    fi
done
if [ -n "$failed" ]; then
    echo "fuzz targets that failed:$failed"
    exit 1
fi

# The core, quarvel-cli and their tests cross-built for Windows, the tests run under Wine.
echo "== windows (MinGW-w64 cross build, its tests under Wine in a fresh prefix)"
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/quarvel-wine.XXXXXX")"
export WINEPREFIX
# Wine's server and services of the prefix end with the step (see cmake/wine-run.sh).
trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$WINEPREFIX.lock" "$WINEPREFIX.server"' EXIT
# The prefix is made and its server started before the build, and the server
# stays for the whole step: one that ended in a long stretch of compiling
# would be started again by the next program, which then hands its standard
# output to the new services and waits for them (a test list read at build
# time would time out).
export WINE_LINGER=900
cmake/wine-run.sh "$WINEPREFIX" cmd /c exit >/dev/null 2>&1
cmake --preset windows >/dev/null
cmake --build --preset windows -j "$JOBS"
# A test under Wine that fails is run once more: on a loaded machine a program
# under Wine now and then fails at its start, before its first line of output
# (seen once in a run of 600 tests). A fault of the program fails both runs.
ctest --preset windows -j "$JOBS" --repeat until-pass:2

# The desktop editor for Windows, in the same prefix: Qt for MinGW-w64 built
# the first time on a machine (into ~/.cache/quarvel), both programs and
# every test, the setup; the tests under Wine, then the setup installed,
# started and uninstalled.
echo "== windows-ui (the desktop editor cross-built, its tests and its setup under Wine)"
JOBS="$JOBS" scripts/build-windows.sh --package
ctest --preset windows-ui -j "$JOBS" --repeat until-pass:2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows-ui/CMakeCache.txt)
tests/install/check_windows_setup.sh "build/windows-ui/quarvel-$version-win64-setup.exe"
echo "All tests passed."
