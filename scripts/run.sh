#!/usr/bin/env bash
# Builds the program with full debug information (RelWithDebInfo, in
# build-debug/, without tests and benchmarks) and starts it, offscreen when
# there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-debug"
bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_DEBUG_INFO=full \
    -DORV_BUILD_TESTS=OFF -DORV_BUILD_BENCHMARKS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
# Defaults of a desktop run; the caller's environment wins.
export ORV_DEBUG_LEVEL=${ORV_DEBUG_LEVEL:-2}
export ORV_DEBUG_MODULES=${ORV_DEBUG_MODULES:-all}
export ORV_GRAPHIC_RESOLUTION=${ORV_GRAPHIC_RESOLUTION:-HD720}
cd "$build/ui"
exec ./OrvZuUI "$@"
