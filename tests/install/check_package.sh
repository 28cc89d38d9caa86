#!/bin/sh
# Makes the Debian package in the build tree BUILD and inspects it: the files
# it holds, the dependencies computed from the libraries the programs link,
# that both programs are built hardened (hardening-check), that the manual
# pages render without a warning of groff's (-ww), and lintian's verdict at
# its most pedantic, every tag it would give either mended or overridden with
# its reason (packaging/lintian-overrides).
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
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
# PIE, stack protector, checked libc calls, read-only relocations and
# immediate binding: hardening-check exits non-zero when one of them is not
# there. Control-flow protection is not checked: no program linked with
# Debian 12's C start files can carry its mark (see cmake/Hardening.cmake).
if ! hardening-check --nocfprotection "$unpacked/usr/bin/quarvel" "$unpacked/usr/bin/quarvel-cli"; then
    echo "the programs are not built hardened"
    exit 1
fi
for page in "$unpacked"/usr/share/man/man1/*.1.gz; do
    warnings="$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -ww -man -z 2>&1)"
    if [ -n "$warnings" ]; then
        echo "groff warns of $(basename "$page"):"
        echo "$warnings"
        exit 1
    fi
done
# An override the build no longer needs (a text changed) is no fault of the package.
lintian --display-info --pedantic --suppress-tags unused-override --fail-on error,warning,info,pedantic "$deb"
echo "$(basename "$deb"): $(printf '%s\n' "$files" | wc -l) entries; Depends: $depends"
