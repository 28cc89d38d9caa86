#!/bin/sh
# build-windows.sh [--package]: builds the desktop editor for 64-bit Windows.
#
# Debian ships no Qt for MinGW-w64, so the first run builds Qt from Debian's
# own qt6-base source (apt-get source) into a cache outside the tree,
# ${XDG_CACHE_HOME:-~/.cache}/quarvel/, one folder per Qt and MinGW version,
# and every later run reuses it. Then it cross-builds quarvel.exe,
# quarvel-cli.exe and every test (build/windows-ui) and lays out a folder
# that runs as it is on Windows: the programs, the Qt DLLs and plugins, the
# MinGW runtime DLLs, the tips file and the icon. Its last line names that
# folder. With --package it also makes the installer (NSIS) and a .zip of the
# folder beside it.
#
# JOBS (default: the number of processors) sets the parallel jobs of both
# builds. The tests are not run here: scripts/test.sh runs them under Wine.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)

package=0
for arg in "$@"; do
    case "$arg" in
    --package) package=1 ;;
    -h | --help)
        sed -n '2,/^set -eu/p' "$0" | sed '$d; s/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "$0: unknown argument '$arg' (only --package)" >&2
        exit 2
        ;;
    esac
done

JOBS="${JOBS:-$(nproc)}"
QT_VERSION=6.4.2
MINGW=x86_64-w64-mingw32

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$0: this step needs root, and sudo is not installed: run, as root," >&2
        echo "  $*" >&2
        exit 1
    fi
}

# The cache's name holds what the built Qt depends on: its version, the
# compiler's and the Windows headers' package versions, and a revision of
# the configure flags below (raised when they change).
QT_FLAGS_REVISION=1
mingw_version() {
    v=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null) || v=""
    [ -n "$v" ] || v=$("$MINGW-g++-posix" -dumpversion)
    echo "$v"
}
qt_key="qt-$QT_VERSION-r$QT_FLAGS_REVISION-mingw-$(mingw_version g++-mingw-w64-x86-64-posix)-crt-$(mingw_version mingw-w64-x86-64-dev)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/quarvel"
qt_prefix="$cache/$qt_key"

# apt-get source needs a deb-src entry. One is made from the system's own
# Debian entries (the same URIs, suites and components), in a file of its own
# beside them, when apt knows no source for qt6-base yet.
ensure_deb_src() {
    if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        return
    fi
    tmp=$(mktemp)
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        # deb822: every stanza whose Types has deb, as deb-src.
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
                 sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' \
            /etc/apt/sources.list.d/debian.sources >"$tmp"
        target=/etc/apt/sources.list.d/quarvel-deb-src.sources
    else
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$tmp"
        target=/etc/apt/sources.list.d/quarvel-deb-src.list
    fi
    if [ ! -s "$tmp" ]; then
        rm -f "$tmp"
        echo "$0: no Debian 'deb' entry found in /etc/apt to make a deb-src entry from" >&2
        exit 1
    fi
    echo "Adding $target (deb-src beside the system's deb entries) for apt-get source"
    as_root install -m 644 "$tmp" "$target"
    rm -f "$tmp"
    as_root apt-get update -qq
}

build_qt() {
    command -v dpkg-source >/dev/null || {
        echo "$0: apt-get source needs dpkg-dev: run scripts/install-deps.sh" >&2
        exit 1
    }
    ensure_deb_src
    mkdir -p "$cache"
    # Built in a folder of its own and renamed into place only when whole:
    # an interrupted build leaves a .partial folder, never a cache.
    work=$(mktemp -d "$cache/$qt_key.partial.XXXXXX")
    # Stopped or failed, it leaves nothing behind (a failure shows the end
    # of its log first).
    trap 'rm -rf "$work"' EXIT
    trap 'exit 130' INT TERM HUP
    echo "== Qt $QT_VERSION for MinGW-w64: building once into $qt_prefix ($JOBS jobs)"
    start=$(date +%s)
    (cd "$work" && apt-get source -qq qt6-base >source.log 2>&1) || {
        cat "$work/source.log" >&2
        exit 1
    }
    src=$(echo "$work"/qt6-base-$QT_VERSION*/)
    if [ ! -f "$src/CMakeLists.txt" ]; then
        echo "$0: apt-get source qt6-base gave no qtbase $QT_VERSION source" >&2
        exit 1
    fi
    cat >"$work/toolchain.cmake" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $MINGW-gcc-posix)
set(CMAKE_CXX_COMPILER $MINGW-g++-posix)
set(CMAKE_RC_COMPILER $MINGW-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$MINGW)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
    # The modules Quarvel does not use are off. Debian's source lacks the
    # tablet library (wintab), so tablet events are off; the Windows platform
    # plugin of 6.4.2 does not compile without OpenGL, which stays on (loaded
    # at run time, not needed to start).
    cmake -G Ninja -S "$src" -B "$work/build" \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$work/prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=ON -DFEATURE_tabletevent=OFF \
        -DFEATURE_testlib=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 || {
        tail -n 60 "$work/configure.log" >&2
        echo "$0: configuring Qt failed (the end of its log is above)" >&2
        exit 1
    }
    cmake --build "$work/build" --parallel "$JOBS" >"$work/build.log" 2>&1 || {
        tail -n 60 "$work/build.log" >&2
        echo "$0: building Qt failed (the end of its log is above)" >&2
        exit 1
    }
    cmake --install "$work/build" >"$work/install.log" 2>&1 || {
        tail -n 30 "$work/install.log" >&2
        exit 1
    }
    # Qt for Windows finds its plugins and its CMake files relative to its own
    # files, so the installed tree works from its final name.
    mv -T "$work/prefix" "$qt_prefix"
    rm -rf "$work"
    trap - EXIT INT TERM HUP
    echo "Qt $QT_VERSION built in $(($(date +%s) - start)) s"
}

if [ -f "$qt_prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    echo "== Qt $QT_VERSION for MinGW-w64: $qt_prefix (cached)"
else
    build_qt
fi

# The programs and every test, against that Qt. The picture generator and
# the listing of the tests run under Wine at build time, in WINEPREFIX when
# set, else in a prefix of the build tree (cmake/wine-run.sh).
build=build/windows-ui
echo "== quarvel.exe, quarvel-cli.exe and the tests ($build)"
# The prefix's server is started before the build and stays through it (see
# scripts/test.sh): one that ended in a long stretch of compiling would be
# started again by the next program, which would then wait for its services.
export WINE_LINGER="${WINE_LINGER:-900}"
cmake/wine-run.sh "$root/$build/wineprefix" cmd /c exit >/dev/null 2>&1
cmake --preset windows-ui -DQUARVEL_QT_PREFIX="$qt_prefix" >/dev/null
cmake --build --preset windows-ui -j "$JOBS"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="quarvel-$version-win64"
folder="$root/$build/$name"
rm -rf "$folder"
cmake --install "$build" --prefix "$folder" >/dev/null
# Qt's DLLs and the MinGW runtime come with their symbols; users get none.
find "$folder" -name '*.dll' -exec "$MINGW-strip" --strip-unneeded {} +

if [ "$package" -eq 1 ]; then
    echo "== the installer and the .zip"
    # The uninstaller removes what the installer wrote, file by file, and
    # the folders only when they are left empty: a folder the user chose
    # that holds other files keeps them.
    nsh="$root/$build/setup-files.nsh"
    (
        cd "$folder"
        find . -mindepth 1 -type d | sed 's|^\./||' | sort | while read -r dir; do
            printf 'CreateDirectory "$INSTDIR\\%s"\n' "$(echo "$dir" | tr / '\\')"
        done
        find . -type f | sed 's|^\./||' | sort | while read -r file; do
            dir=$(dirname "$file")
            [ "$dir" = . ] && dir="" || dir="\\$(echo "$dir" | tr / '\\')"
            printf 'SetOutPath "$INSTDIR%s"\nFile "%s/%s"\n' "$dir" "$folder" "$file"
        done
        echo 'SetOutPath "$INSTDIR"'
    ) >"$nsh.install"
    (
        cd "$folder"
        find . -type f | sed 's|^\./||' | sort | while read -r file; do
            printf 'Delete "$INSTDIR\\%s"\n' "$(echo "$file" | tr / '\\')"
        done
        find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while read -r dir; do
            printf 'RMDir "$INSTDIR\\%s"\n' "$(echo "$dir" | tr / '\\')"
        done
    ) >"$nsh.uninstall"
    setup="$root/$build/$name-setup.exe"
    makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFOLDER="$folder" \
        -DINSTALL_FILES="$nsh.install" -DUNINSTALL_FILES="$nsh.uninstall" -DOUTFILE="$setup" \
        packaging/windows/setup.nsi
    rm -f "$root/$build/$name.zip"
    (cd "$root/$build" && cmake -E tar cf "$name.zip" --format=zip "$name")
    echo "$setup"
    echo "$root/$build/$name.zip"
fi
echo "$folder"
