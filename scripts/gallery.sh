#!/usr/bin/env bash
# Builds the gallery and draws its pages, with the program's styles, into
# build/gallery/<width>x<height>/<page>.png on the offscreen platform.
# Usage: scripts/gallery.sh [page...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
bash "$root/scripts/deps.sh"
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target orvzu_gallery --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/tests/gallery/orvzu_gallery" "$build/gallery" "$@"
