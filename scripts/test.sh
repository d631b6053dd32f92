#!/usr/bin/env bash
# Builds everything and runs every test.
# Usage: scripts/test.sh [--sanitize]   (--sanitize uses build-asan: Debug, ASan and UBSan,
#                                       line tables only, which is all the reports need)
#
# The test build (build/) is RelWithDebInfo with line tables only (-g1) and
# warnings as errors, compiled by clang, which builds the test programs in
# half the time gcc takes; scripts/run.sh keeps gcc and full debug info in
# build-debug/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if command -v ccache >/dev/null; then
    ccache --zero-stats >/dev/null
fi
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build-asan"
    bash "$root/scripts/build.sh" "$build" -DORV_SANITIZE=ON -DORV_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug \
        -DORV_DEBUG_INFO=lines
else
    build="$root/build"
    # The compiler is chosen when the folder is first configured.
    if [ ! -f "$build/build.ninja" ]; then
        export CC=clang CXX=clang++
    fi
    bash "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_DEBUG_INFO=lines -DORV_WERROR=ON
fi
# The hit rate of this run's build (printed before the tests, whose summary closes the output).
if command -v ccache >/dev/null; then
    ccache --print-stats | awk -F'\t' '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
        $1 == "cache_miss" { misses += $2 }
        END { if (hits + misses) printf "ccache: %d of %d compiles from the cache (%.0f%%)\n", hits, hits + misses, 100 * hits / (hits + misses) }'
fi
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
