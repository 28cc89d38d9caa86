#!/bin/sh
# wine-run.sh DEFAULT_PREFIX PROGRAM [ARGS]: runs a Windows program of the
# cross build under Wine (Debian's wine64), the emulator of the windows
# preset, for the demo generator at build time and for every test.
# WINEPREFIX, when set, is used as it is (scripts/test.sh makes a fresh one
# for its run); otherwise DEFAULT_PREFIX, in the build tree, never ~/.wine.
#
# Wine's server and its own services (services.exe, winedevice.exe) are
# started once for the prefix, apart from the caller: a program that starts
# them hands them its standard output and error, and a test that reads those
# would wait for the services to end (seconds after each program). The server
# ends WINE_LINGER seconds (30 unless set) after its last program, its
# services with it; scripts/test.sh ends it at once.
#
# QUARVEL_WINE_DLL_DIRS (host folders, ':' between them) go before WINEPATH,
# where the program finds the DLLs it needs (Qt's, the MinGW runtime), and
# QUARVEL_WINE_QT_PLUGINS (a host folder) becomes the program's
# QT_PLUGIN_PATH, both in Windows' form (Z:\...).
set -eu
default_prefix=$1
shift
WINEPREFIX="${WINEPREFIX:-$default_prefix}"
# No Mono or Gecko installer when the prefix is made, no desktop menu
# entries, no debug chatter on stderr (the tests read it).
WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml,winemenubuilder.exe=}"
WINEDEBUG="${WINEDEBUG:--all}"
# Wine names the host's files through the locale's character set: in the C
# locale (LANG unset, as after su - or in a bare ssh session) no name beyond
# ASCII can be made. Every program runs in C.UTF-8, which Debian always has.
LC_ALL=C.UTF-8
export WINEPREFIX WINEDLLOVERRIDES WINEDEBUG LC_ALL
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
if [ -n "${QUARVEL_WINE_DLL_DIRS:-}" ]; then
    dirs=""
    old_ifs=$IFS
    IFS=:
    for dir in $QUARVEL_WINE_DLL_DIRS; do
        dirs="$dirs${dirs:+;}$(windows_path "$dir")"
    done
    IFS=$old_ifs
    WINEPATH="$dirs${WINEPATH:+;$WINEPATH}"
    export WINEPATH
fi
# Wine hands no QT_ variable of the host to a program (they are the host
# Qt's), but passes WINEQT_NAME as QT_NAME: the ones set for a program of the
# cross build (QT_QPA_PLATFORM=offscreen for the tests) go that way.
for var in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "[ -n \"\${WINE$var+set}\" ] || export WINE$var=\"\${$var}\""
done
if [ -n "${QUARVEL_WINE_QT_PLUGINS:-}" ]; then
    WINEQT_PLUGIN_PATH=$(windows_path "$QUARVEL_WINE_QT_PLUGINS")
    export WINEQT_PLUGIN_PATH
fi
unset QUARVEL_WINE_DLL_DIRS QUARVEL_WINE_QT_PLUGINS
# The one server of the prefix holds descriptors for every program of it,
# over a thousand while tests run side by side: the soft limit of open files
# (1024 on a fresh system) is raised to the hard one.
ulimit -S -n "$(ulimit -H -n)" 2>/dev/null || true

server_pid_file="$WINEPREFIX.server"
server_running() {
    pid=$(cat "$server_pid_file" 2>/dev/null) || return 1
    [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null && grep -q wineserver "/proc/$pid/cmdline" 2>/dev/null
}
if ! server_running; then
    mkdir -p "$WINEPREFIX"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if ! server_running; then
        wineserver -f -p"${WINE_LINGER:-30}" </dev/null >/dev/null 2>&1 9>&- &
        echo $! >"$server_pid_file"
        # Makes the prefix when it is new, and starts the services.
        wineboot --init </dev/null >/dev/null 2>&1 9>&-
    fi
    exec 9>&-
fi
exec wine "$@"
