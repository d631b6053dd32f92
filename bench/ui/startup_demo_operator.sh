#!/usr/bin/env bash
# Start-up of the program against the demo operator, by scripts/run.sh: the
# time from the program's process start to the log line "load state 10", and
# its resident memory at the first screen, beside the device class's budget.
# A measurement to read, not a test: it fails only when a size could not be
# measured (the program did not start or never reached load state 10).
#
# Usage: bench/ui/startup_demo_operator.sh [runs]        (5 runs per size)
# Environment:
#   ORV_RUN_BUILD=DIR   the build tree with OrvZuUI and sdpsimulator_serve
#                       built (default: build/ of this checkout)
#   SETTLE_SECONDS=N    how long after load state 10 the first screen gets to
#                       settle before its memory is read (default 5)
#   ORV_PIN_CPUS=LIST   runs the program, its simulator and the floor on
#                       these CPUs only (taskset -c LIST, e.g. 0,1); the
#                       script that watches them stays unpinned
#   ORV_BEFORE_BUILD=DIR  a second build tree (e.g. of the code before a
#                       change) whose program runs the default operator in
#                       the same repetitions, as the row "default, before"
#
# Sizes: the default operator (its default line-up and guide, HD720; budget
# 120 MB resident) and --channels 1000 --days 7 (budget 200 MB). The floor:
# bench/ui/app/startup_floor, a bare QApplication with the program's
# libraries showing one widget ("floor shown" for load state 10). The runs
# interleave, floor and sizes in turn, so a busy spell of the machine falls
# on all of them; the medians and the ratio come from that one run. A line
# counts when the log shows it (the log is looked at every 10 ms).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export ORV_RUN_BUILD=${ORV_RUN_BUILD:-"$root/build"}
runs=${1:-5}
settle=${SETTLE_SECONDS:-5}
for program in ui/OrvZuUI tests/fixtures/sdpsimulator/sdpsimulator_serve bench/ui/app/startup_floor; do
    if [ ! -x "$ORV_RUN_BUILD/$program" ]; then
        echo "$ORV_RUN_BUILD/$program is not built" >&2
        exit 1
    fi
done
# Logs at information level, as run.sh does, so "load state" shows.
export ORV_DEBUG_LEVEL=2 ORV_DEBUG_MODULES=all ORV_GRAPHIC_RESOLUTION=HD720

ticks=$(getconf CLK_TCK)
pin=()
[ -z "${ORV_PIN_CPUS:-}" ] || pin=(taskset -c "$ORV_PIN_CPUS")
work=$(mktemp -d)
run_pid=
stop_run() {
    [ -n "$run_pid" ] || return 0
    # The program first; run.sh then stops its simulator and ends.
    local child
    for child in $(cat /proc/"$run_pid"/task/*/children 2>/dev/null); do
        kill "$child" 2>/dev/null || true
    done
    wait "$run_pid" 2>/dev/null || true
    run_pid=
}
trap 'stop_run; rm -rf "$work"' EXIT

# Seconds since boot, as /proc counts a process's start.
uptime_now() { cut -d' ' -f1 /proc/uptime; }

# When a process started, in seconds since boot; empty when it has ended.
start_of() { awk -v t="$ticks" '{ sub(/^.*\) /, ""); print $20 / t }' /proc/"$1"/stat 2>/dev/null || true; }

# Waits up to two minutes for a line in a log while the process runs; prints
# when it showed, or nothing.
line_time() {
    local log=$1 pattern=$2 pid=$3
    for _ in $(seq 1 12000); do
        if grep -q "$pattern" "$log"; then
            uptime_now
            return
        fi
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.01
    done
}

# "<seconds from start to the line> <RSS MB> <peak RSS MB>" from a status.
figures() {
    awk -v a="$1" -v b="$2" -v s="$3" 'BEGIN {
        n = split(s, lines, "\n")
        for (i = 1; i <= n; ++i) {
            split(lines[i], f, /[ \t]+/)
            if (f[1] == "VmRSS:") rss = f[2]
            if (f[1] == "VmHWM:") hwm = f[2]
        }
        printf "%.3f %.1f %.1f\n", b - a, rss / 1024, hwm / 1024
    }'
}

# One run of the program of build tree $1: prints "<seconds to load state 10>
# <RSS MB> <peak RSS MB>".
measure() {
    local log="$work/run.log" build=$1 program='' child started line_at status
    shift
    : >"$log"
    # The simulator's size options go through run.sh to the simulator.
    ORV_RUN_BUILD=$build "${pin[@]+"${pin[@]}"}" bash "$root/scripts/run.sh" "$@" >"$log" 2>&1 &
    run_pid=$!
    for _ in $(seq 1 1500); do
        for child in $(cat /proc/"$run_pid"/task/*/children 2>/dev/null); do
            [ "$(cat /proc/"$child"/comm 2>/dev/null)" = OrvZuUI ] && program=$child
        done
        [ -n "$program" ] && break
        kill -0 "$run_pid" 2>/dev/null || break
        sleep 0.02
    done
    if [ -z "$program" ]; then
        echo "the program did not start; run.sh said:" >&2
        tail -n 20 "$log" >&2
        return 1
    fi
    started=$(start_of "$program")
    [ -n "$started" ] || { echo "the program ended at once" >&2; stop_run; return 1; }
    line_at=$(line_time "$log" "load state 10" "$program")
    if [ -z "$line_at" ]; then
        echo "no \"load state 10\" within two minutes; the log ends:" >&2
        tail -n 20 "$log" >&2
        stop_run
        return 1
    fi
    sleep "$settle"
    status=$(cat /proc/"$program"/status)
    stop_run
    figures "$started" "$line_at" "$status"
}

# The floor, measured as the program is, "floor shown" for load state 10.
measure_floor() {
    local log="$work/floor.log" floor started line_at status
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    "${pin[@]+"${pin[@]}"}" "$ORV_RUN_BUILD/bench/ui/app/startup_floor" >"$log" 2>&1 &
    floor=$!
    started=$(start_of "$floor")
    line_at=$(line_time "$log" "floor shown" "$floor")
    [ -z "$line_at" ] || sleep "$settle"
    status=$(cat /proc/"$floor"/status 2>/dev/null || true)
    kill "$floor" 2>/dev/null || true
    wait "$floor" 2>/dev/null || true
    if [ -z "$line_at" ] || [ -z "$started" ]; then
        echo "the floor did not paint; it said:" >&2
        tail -n 20 "$log" >&2
        return 1
    fi
    figures "$started" "$line_at" "$status"
}

failed=0
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# name|budget MB|build tree|simulator options
rows=(
    "floor|0|$ORV_RUN_BUILD|-"
    "default|120|$ORV_RUN_BUILD|"
)
if [ -n "${ORV_BEFORE_BUILD:-}" ]; then
    [ -x "$ORV_BEFORE_BUILD/ui/OrvZuUI" ] || { echo "$ORV_BEFORE_BUILD/ui/OrvZuUI is not built" >&2; exit 1; }
    rows+=("default, before|120|$ORV_BEFORE_BUILD|")
fi
rows+=("--channels 1000 --days 7|200|$ORV_RUN_BUILD|--channels 1000 --days 7")
# One repetition runs every row once, in this order; a row that fails once
# is left out of the later repetitions.
declare -A broken=()
for index in "${!rows[@]}"; do : >"$work/results.$index"; done
for _ in $(seq 1 "$runs"); do
    for index in "${!rows[@]}"; do
        IFS='|' read -r name budget build options <<<"${rows[$index]}"
        [ -z "${broken[$index]:-}" ] || continue
        read -r -a args <<<"$options"
        if [ "$name" = floor ]; then
            measure_floor >>"$work/results.$index" || broken[$index]=1
        else
            measure "$build" "${args[@]+"${args[@]}"}" >>"$work/results.$index" || broken[$index]=1
        fi
    done
done

echo "program start to \"load state 10\" (s) and resident memory (MB) ${settle} s after it; $runs interleaved runs each, medians${ORV_PIN_CPUS:+; on CPUs $ORV_PIN_CPUS}"
printf '%-28s %10s %10s %10s %10s %8s\n' operator "start s" "RSS MB" "peak MB" "budget MB" verdict
for index in "${!rows[@]}"; do
    IFS='|' read -r name budget _ <<<"${rows[$index]}"
    results="$work/results.$index"
    if [ -n "${broken[$index]:-}" ] || [ "$(wc -l <"$results")" -lt "$runs" ]; then
        printf '%-28s %10s\n' "$name" "did not run (see above)"
        failed=1
        continue
    fi
    start=$(cut -d' ' -f1 "$results" | median)
    rss=$(cut -d' ' -f2 "$results" | median)
    peak=$(cut -d' ' -f3 "$results" | sort -n | tail -n 1)
    if [ "$name" = floor ]; then
        floor_start=$start
        printf '%-28s %10s %10s %10s %10s %8s\n' "$name" "$start" "$rss" "$peak" - -
        continue
    fi
    verdict=$(awk -v r="$rss" -v b="$budget" 'BEGIN { print (r < b) ? "within" : "OVER" }')
    printf '%-28s %10s %10s %10s %10s %8s  %sx the floor\n' "$name" "$start" "$rss" "$peak" "< $budget" "$verdict" \
        "$(awk -v a="$start" -v b="${floor_start:-0}" 'BEGIN { print (b > 0) ? sprintf("%.1f", a / b) : "-" }')"
done
exit "$failed"
