#!/usr/bin/env bash
# Where build time goes: task-seconds by kind and the costliest steps, read
# from a build folder's .ninja_log (the last run of each step).
# Usage: scripts/buildstats.sh [build-dir] [top-N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
top=${2:-20}
log="$build/.ninja_log"
[ -f "$log" ] || { echo "no $log: build first" >&2; exit 1; }
steps_file=$(mktemp)
trap 'rm -f "$steps_file"' EXIT

awk -v steps_file="$steps_file" '
    BEGIN { FS = "\t" }
    /^#/ { next }
    # A later run of the same output replaces the earlier one.
    { start[$4] = $1; end[$4] = $2; hash[$4] = $5 }
    END {
        for (out in start) {
            # A step with several outputs has a line per output: count it once.
            key = start[out] "/" end[out] "/" hash[out]
            if (key in seen) continue
            seen[key] = 1
            secs = (end[out] - start[out]) / 1000.0
            if (out ~ /_autogen\/(timestamp|mocs_compilation\.cpp)$/ || out ~ /_autogen$/) kind = "autogen"
            else if (out ~ /_autogen\/.*\.o$/ || out ~ /mocs_compilation\.cpp\.o$/) kind = "moc-compile"
            else if (out ~ /\.(o|gch|pch)$/) kind = "compile"
            else if (out ~ /\.(so(\.[0-9]+)*|a)$/ || out !~ /\.[A-Za-z0-9_]+$/) kind = "link"
            else kind = "other"
            total[kind] += secs; count[kind]++
            all += secs; steps++
            printf "%.2f\t%s\t%s\n", secs, kind, out > steps_file
        }
        printf "%-12s %8s %10s %7s\n", "kind", "steps", "seconds", "share"
        n = split("compile moc-compile autogen link other", kinds, " ")
        for (i = 1; i <= n; i++) {
            k = kinds[i]
            if (!(k in total)) continue
            printf "%-12s %8d %10.1f %6.1f%%\n", k, count[k], total[k], 100 * total[k] / (all ? all : 1)
        }
        printf "%-12s %8d %10.1f\n", "total", steps, all
    }
' "$log"
echo
echo "costliest $top steps (seconds, kind, output):"
sort -rn "$steps_file" | head -n "$top"
