#!/bin/sh
# Installs the Debian packages Quarvel needs to build, test and run, if any
# is missing. Runs apt-get through sudo when not root.
set -eu
PACKAGES="cmake ninja-build g++ clang clang-format libclang-rt-14-dev qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev"
# The translations: lupdate and lrelease (the build), Qt's own translations of
# its standard buttons and dialogs (the editor loads them).
PACKAGES="$PACKAGES qt6-l10n-tools qt6-tools-dev qt6-translations-l10n"
# Packaging and what checks the installed files: cpack's dependency list
# (dpkg-shlibdeps, file), the desktop entry, the AppStream file, the manual
# pages, the completion, lintian, and hardening-check (devscripts) that reads
# the programs' hardening back.
PACKAGES="$PACKAGES dpkg-dev file fakeroot desktop-file-utils appstream man-db groff-base bash-completion lintian"
PACKAGES="$PACKAGES devscripts"
# The windows preset: MinGW-w64, GoogleTest's sources to build for it, Wine to run its tests.
PACKAGES="$PACKAGES g++-mingw-w64-x86-64-posix googletest wine wine64"
# The desktop editor for Windows (scripts/build-windows.sh): dpkg-dev for
# apt-get source of Qt, NSIS for the setup, DejaVu for its window tests.
PACKAGES="$PACKAGES nsis fonts-dejavu-core"
missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "$0: installing needs root, and sudo is not installed: run, as root," >&2
        echo "  apt-get update && apt-get install -y$missing" >&2
        echo "or install sudo and let this user use it, then run this again" >&2
        exit 1
    fi
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
