#!/bin/sh
# Makes the Debian package in the build tree BUILD and inspects it: the files
# it holds, the dependencies computed from the libraries the programs link,
# and lintian's verdict.
#   tests/install/check_package.sh BUILD
set -eu
build="$1"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quarvel_*_*.deb)"
files="$(dpkg-deb -c "$deb")"
for f in ./usr/bin/quarvel ./usr/bin/quarvel-cli ./usr/share/quarvel/quarvel.tip \
    ./usr/share/applications/org.quarvel.Quarvel.desktop ./usr/share/metainfo/org.quarvel.Quarvel.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quarvel.Quarvel.svg ./usr/share/man/man1/quarvel-cli.1.gz \
    ./usr/share/man/man1/quarvel.1.gz ./usr/share/bash-completion/completions/quarvel-cli \
    ./usr/share/doc/quarvel/copyright ./usr/share/quarvel/translations/quarvel_de.qm \
    ./usr/share/quarvel/translations/quarvel_ru.qm; do
    if ! printf '%s\n' "$files" | grep -q " $f\$"; then
        echo "the package lacks $f"
        exit 1
    fi
done
depends="$(dpkg-deb -f "$deb" Depends)"
for d in libc6 libstdc++6 libqt6widgets6; do
    case "$depends" in
    *"$d"*) ;;
    *)
        echo "the package does not depend on $d: $depends"
        exit 1
        ;;
    esac
done
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb"
fi
echo "$(basename "$deb"): $(printf '%s\n' "$files" | wc -l) entries; Depends: $depends"
