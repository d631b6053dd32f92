#!/usr/bin/env bash
# Builds everything and starts the user interface program (offscreen when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
bash "$root/scripts/build.sh" "$build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
# Defaults of a desktop run; the caller's environment wins.
export ORV_DEBUG_LEVEL=${ORV_DEBUG_LEVEL:-2}
export ORV_DEBUG_MODULES=${ORV_DEBUG_MODULES:-all}
export ORV_GRAPHIC_RESOLUTION=${ORV_GRAPHIC_RESOLUTION:-HD720}
cd "$build/ui"
exec ./OrvZuUI "$@"
