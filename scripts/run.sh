#!/usr/bin/env bash
# Builds the program and the platform simulator (RelWithDebInfo with full
# debug information, in build-debug/, benchmarks off) and starts the program
# against the simulator and its demo operator (tests/fixtures/demooperator/),
# offscreen when there is no display.
#
# Usage: scripts/run.sh [--scenario NAME] [program arguments...]
#   --scenario NAME     the simulator's start-up scenario: managed (default),
#                       ott, login, offer, corporate, hotel, hard-reset,
#                       unreachable
#   --channels N, --days D, --movies M
#                       the size of the simulator's demo operator
#   program arguments   passed on, e.g. --screenshots DIR --screenshots-exit
# Environment:
#   ORV_NO_SIMULATOR=1  no simulator: the program runs in build-debug/ui with
#                       the settings found there
#   ORV_RUN_TARGETS="T..."  more targets to build with the program
#   ORV_RUN_BUILD=DIR   use the build tree DIR (already configured with tests
#                       on) instead of build-debug/
#   ORV_RUN_BUILD_ONLY=1  build, then stop
#   ORV_RUN_SIMULATOR_ONLY=1  start the simulator only, print its fields and
#                       settings folder and keep it until standard input ends
#   ORV_RUN_SIMULATOR=DIR  no simulator of its own: the program runs with the
#                       settings folder DIR of such a simulator, so that two
#                       runs in a row meet one operator as a restarted box would
#
# The simulator listens on free loopback ports; a temporary folder holds the
# program's settings.cfg pointing at it and the FIFO of the simulator's
# console (see tests/fixtures/sdpsimulator/README.md for its commands).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_RUN_BUILD:-"$root/build-debug"}

scenario=managed
args=()
sizes=()
while [ $# -gt 0 ]; do
    case "$1" in
    --scenario)
        scenario=${2:?--scenario needs a name}
        shift 2
        ;;
    --channels | --days | --movies)
        sizes+=("$1" "${2:?$1 needs a number}")
        shift 2
        ;;
    *)
        args+=("$1")
        shift
        ;;
    esac
done

if [ -z "${ORV_RUN_BUILD:-}" ]; then
    bash "$root/scripts/deps.sh"
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_DEBUG_INFO=full \
            -DORV_BUILD_TESTS=ON -DORV_BUILD_BENCHMARKS=OFF
    fi
    targets=(OrvZuUI)
    [ "${ORV_NO_SIMULATOR:-}" = 1 ] || targets+=(sdpsimulator_serve)
    read -r -a extra <<<"${ORV_RUN_TARGETS:-}"
    targets+=("${extra[@]+"${extra[@]}"}")
    cmake --build "$build" --target "${targets[@]}" --parallel "$(nproc)"
fi
[ "${ORV_RUN_BUILD_ONLY:-}" != 1 ] || exit 0

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
# Defaults of a desktop run; the caller's environment wins.
export ORV_DEBUG_LEVEL=${ORV_DEBUG_LEVEL:-2}
export ORV_DEBUG_MODULES=${ORV_DEBUG_MODULES:-all}
export ORV_GRAPHIC_RESOLUTION=${ORV_GRAPHIC_RESOLUTION:-HD720}

program="$build/ui/OrvZuUI"
if [ "${ORV_NO_SIMULATOR:-}" = 1 ]; then
    cd "$build/ui"
    exec ./OrvZuUI "${args[@]+"${args[@]}"}"
fi

if [ -n "${ORV_RUN_SIMULATOR:-}" ]; then
    work=$(cd "$ORV_RUN_SIMULATOR" && pwd)
    [ -f "$work/settings.cfg" ] || { echo "no simulator's settings in $work" >&2; exit 1; }
    echo "settings: $work/settings.cfg"
    echo "simulator console: $work/simulator-console"
    echo "simulator log: $work/simulator.log"
    status=0
    ORV_APP_CURRENT_PATH="$work" ORV_SIMULATOR_LOG="$work/simulator.log" "$program" "${args[@]+"${args[@]}"}" || status=$?
    exit "$status"
fi

work=$(mktemp -d)
simulator_pid=
cleanup() {
    if [ -n "$simulator_pid" ]; then
        kill "$simulator_pid" 2>/dev/null || true
        wait "$simulator_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The program's start moment, when set, is the demo operator's too, so
# that its guide and the program's clock agree.
[ -z "${ORV_DEBUG_DATETIME:-}" ] || sizes+=(--now "$ORV_DEBUG_DATETIME")

console="$work/simulator-console"
mkfifo "$console"
# Held open for writing, so the simulator never reads the end of its input.
exec 3<>"$console"
"$build/tests/fixtures/sdpsimulator/sdpsimulator_serve" --tls --scenario "$scenario" "${sizes[@]+"${sizes[@]}"}" <"$console" >"$work/simulator.log" 2>&1 &
simulator_pid=$!

field() { sed -n "s/^$1: //p" "$work/simulator.log" | head -n 1; }
for _ in $(seq 1 100); do
    [ -n "$(field 'client key')" ] && break
    if ! kill -0 "$simulator_pid" 2>/dev/null; then
        cat "$work/simulator.log" >&2
        exit 1
    fi
    sleep 0.1
done
[ -n "$(field 'client key')" ] || { echo "the simulator did not start" >&2; exit 1; }

cat >"$work/settings.cfg" <<EOF
[Connection]
sdpAddress = $(field 'platform address')
sdpCacheAddress = $(field 'cache address')
sdpAddressCorpTV = $(field 'platform address')
sdpCacheAddressCorpTV = $(field 'cache address')
backupDHCPSettigsServer = $(field 'pre-authorization')
tlsCaCertificates = $(field 'CA certificate')
tlsClientCertificate = $(field 'client certificate')
tlsClientKey = $(field 'client key')
EOF
# The local style bundles live beside the program.
for bundle in "$build"/ui/*.rcc; do
    [ -e "$bundle" ] && ln -s "$bundle" "$work/"
done

echo "scenario: $scenario"
echo "settings: $work/settings.cfg"
echo "simulator console: $console (e.g. echo 'push <line>' > $console)"
echo "simulator log: $work/simulator.log"
if [ "${ORV_RUN_SIMULATOR_ONLY:-}" = 1 ]; then
    echo "simulator folder: $work"
    # Kept until the caller closes the input (or goes away).
    cat >/dev/null || true
    exit 0
fi
status=0
ORV_APP_CURRENT_PATH="$work" ORV_SIMULATOR_LOG="$work/simulator.log" "$program" "${args[@]+"${args[@]}"}" || status=$?
exit "$status"
