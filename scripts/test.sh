#!/usr/bin/env bash
# Builds everything and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize uses build-asan with ASan and UBSan)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-asan"
    bash "$root/scripts/build.sh" "$build" -DORV_SANITIZE=ON -DORV_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
else
    build="$root/build"
    bash "$root/scripts/build.sh" "$build"
fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
