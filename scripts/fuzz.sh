#!/usr/bin/env bash
# A short fuzz campaign of every fuzz target: builds them with clang for
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz/,
# runs each on its corpus for a few thousand inputs and fails on any finding.
# Not part of the test command.
#
# Usage: scripts/fuzz.sh [target names...]     (default: every target)
#   ORV_FUZZ_RUNS     inputs per target (default 3000)
#   ORV_FUZZ_SECONDS  at most this many seconds per target (default 2)
#   ORV_FUZZ_BUILD    build folder (default build-fuzz)
# Findings are kept in <build>/fuzz-findings/<target>/ with the log; a crash
# input replays with: <build>/tests/fuzz/<folder>/<target> <input>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_FUZZ_BUILD:-"$root/build-fuzz"}
runs=${ORV_FUZZ_RUNS:-3000}
seconds=${ORV_FUZZ_SECONDS:-2}

bash "$root/scripts/deps.sh"
# clang with libFuzzer and the sanitizer runtimes is needed here only.
fuzz_packages=(clang libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/build.ninja" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DORV_FUZZ_LIBFUZZER=ON -DORV_SANITIZE=ON -DORV_BUILD_BENCHMARKS=OFF
fi
cmake --build "$build" --target orv_fuzz --parallel "$(nproc)"

findings="$build/fuzz-findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$findings"

failed=()
count=0
for description in "$build"/fuzz/*.target; do
    name=$(basename "$description" .target)
    if [ $# -gt 0 ]; then
        wanted=no
        for n in "$@"; do [ "$n" = "$name" ] && wanted=yes; done
        [ $wanted = yes ] || continue
    fi
    program=""
    corpora=()
    environment=(QT_QPA_PLATFORM=offscreen)
    while read -r key value; do
        case "$key" in
        program) program=$value ;;
        corpus) [ -d "$value" ] && corpora+=("$value") ;;
        env) environment+=("$value") ;;
        esac
    done <"$description"
    # New inputs go to a scratch folder, never into the corpus in the tree.
    mkdir -p "$scratch/$name" "$findings/$name"
    count=$((count + 1))
    log="$findings/$name/log"
    if env "${environment[@]}" "$program" -runs="$runs" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/$name/" \
        "$scratch/$name" "${corpora[@]}" >"$log" 2>&1; then
        echo "ok     $name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1)"
        rm -rf "${findings:?}/$name"
    else
        echo "FAILED $name (log and input in $findings/$name)"
        tail -n 40 "$log" | sed 's/^/    /'
        failed+=("$name")
    fi
done

if [ $count -eq 0 ]; then
    echo "no fuzz target matched" >&2
    exit 1
fi
if [ ${#failed[@]} -gt 0 ]; then
    echo "findings in: ${failed[*]}"
    exit 1
fi
rmdir "$findings" 2>/dev/null || true
echo "all $count targets ran without findings"
