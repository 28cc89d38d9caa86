#!/bin/sh
# Builds Quarvel and starts the editor. Without VELKARAN it starts on the
# demo system directory that the build generates, its drive C mapped.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quarvel demo_system
QUARVEL="$(pwd)/build/release/src/quarvel"
if [ -z "${VELKARAN:-}" ]; then
    VELKARAN="$(pwd)/build/release/demo"
    export VELKARAN
    # The demo's records hold DOS paths, as a real board's do: its drive C
    # is the folder C in it.
    QUARVEL_DRIVES="C=$VELKARAN/C"
    export QUARVEL_DRIVES
    echo "VELKARAN is not set: starting on the demo system directory $VELKARAN"
    echo "with the drive map QUARVEL_DRIVES=$QUARVEL_DRIVES"
fi
exec "$QUARVEL" "$@"
