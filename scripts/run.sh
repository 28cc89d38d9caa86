#!/bin/sh
# Builds Quarvel and starts the editor. Without VELKARAN it starts on the
# demo system directory that the build generates.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quarvel demo_system
if [ -z "${VELKARAN:-}" ]; then
    VELKARAN="$(pwd)/build/release/demo"
    export VELKARAN
    echo "VELKARAN is not set: starting on the demo system directory $VELKARAN"
fi
exec build/release/src/quarvel "$@"
