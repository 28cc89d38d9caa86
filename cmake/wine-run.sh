#!/bin/sh
# wine-run.sh DEFAULT_PREFIX PROGRAM [ARGS]: runs a Windows program of the
# cross build under Wine (Debian's wine64), the emulator of the windows
# preset, for the demo generator at build time and for every test.
# WINEPREFIX, when set, is used as it is (scripts/test.sh makes a fresh one
# for its run); otherwise DEFAULT_PREFIX, in the build tree, never ~/.wine.
set -eu
default_prefix=$1
shift
WINEPREFIX="${WINEPREFIX:-$default_prefix}"
# No Mono or Gecko installer when the prefix is made, no desktop menu
# entries, no debug chatter on stderr (the tests read it).
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
WINEDEBUG="${WINEDEBUG:--all}"
export WINEPREFIX WINEDLLOVERRIDES WINEDEBUG
# A new prefix is made once, by one process, though the build and ctest
# start several programs at once.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    flock "$WINEPREFIX.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1'
fi
exec wine "$@"
