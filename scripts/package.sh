#!/bin/sh
# Builds the Debian package of the release: build/release/quarvel_VERSION_ARCH.deb,
# which `sudo apt-get install ./build/release/quarvel_*.deb` installs.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
cd build/release
cpack -G DEB
