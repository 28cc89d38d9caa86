#!/bin/sh
# check_windows_setup.sh SETUP.EXE: installs Quarvel with its setup program
# silently under Wine, as a user without administrator rights would, starts
# the installed quarvel-cli.exe, and uninstalls it again: the files, the
# Start menu entry and the entry in Apps and Features must come and go.
# Runs in WINEPREFIX (scripts/test.sh makes a fresh one), through
# cmake/wine-run.sh.
set -eu
setup=$1
here=$(cd "$(dirname "$0")/../.." && pwd)
run() { "$here/cmake/wine-run.sh" "$WINEPREFIX" "$@"; }
fail() {
    echo "check_windows_setup: $*" >&2
    exit 1
}

version=$(sed -n 's/^project(Quarvel VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
# Where the user's own programs and Start menu live, as the prefix's Windows has them.
appdata_local=$(run cmd /c echo %LOCALAPPDATA% | tr -d '\r')
appdata=$(run cmd /c echo %APPDATA% | tr -d '\r')
install_dir=$(run winepath -u "$appdata_local\\Programs\\Quarvel" | tr -d '\r')
start_menu=$(run winepath -u "$appdata\\Microsoft\\Windows\\Start Menu\\Programs" | tr -d '\r')
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel'
[ ! -e "$install_dir" ] || fail "$install_dir is there before the install"

run "$setup" /S
for file in quarvel.exe quarvel-cli.exe quarvel.tip Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll libstdc++-6.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "the install has no $file in $install_dir"
done
[ -f "$start_menu/Quarvel.lnk" ] || fail "no Start menu entry in $start_menu"
run reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 || fail "no $uninstall_key"

out=$(run "$install_dir/quarvel-cli.exe" --version | tr -d '\r')
case "$out" in
*"$version"*) echo "installed: $out" ;;
*) fail "the installed quarvel-cli.exe --version printed '$out', not $version" ;;
esac

# The uninstaller copies itself away and runs from there; its end is seen in
# the folder it removes.
run "$install_dir/uninstall.exe" /S
tries=0
while [ -e "$install_dir" ] && [ "$tries" -lt 120 ]; do
    sleep 0.5
    tries=$((tries + 1))
done
[ ! -e "$install_dir" ] || fail "the uninstall left $(cd "$install_dir" && find . -type f | head -5)"
[ ! -e "$start_menu/Quarvel.lnk" ] || fail "the uninstall left the Start menu entry"
if run reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "the uninstall left $uninstall_key"
fi
echo "setup: installed, started and uninstalled ($install_dir)"
