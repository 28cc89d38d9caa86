#!/bin/sh
# Builds Quarvel and starts the editor. Without VELKARAN it starts on the
# demo system directory that the build generates.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quarvel demo_system
QUARVEL="$(pwd)/build/release/src/quarvel"
if [ -z "${VELKARAN:-}" ]; then
    VELKARAN="$(pwd)/build/release/demo"
    export VELKARAN
    echo "VELKARAN is not set: starting on the demo system directory $VELKARAN"
    # The demo's listing paths may be relative to it (in a deep checkout).
    cd "$VELKARAN"
fi
exec "$QUARVEL" "$@"
