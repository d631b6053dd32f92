#!/usr/bin/env bash
# Walks the running program through the tour route (tests/tour/route.tsv)
# with remote keys and photographs every stop, at HD720 and then SD576:
# scripts/run.sh starts the simulator's demo operator and the program
# (offscreen) with the tour plug-in loaded, which presses each step's keys,
# waits for the step's module and saves the screen.
#
# Usage: scripts/tour.sh [folder]    (default: build-debug/tour)
# Writes <folder>/hd/ and <folder>/sd/ (pictures, steps.tsv, program.log)
# and <folder>/index.html, the contact sheet. Fails on a crash, a step whose
# module did not become active in its time, and a Warning or Error log line
# of a kind the README does not list as expected.
# Environment: ORV_RUN_BUILD=DIR as in scripts/run.sh (no build);
# ORV_TOUR_ROUTE=FILE another route; ORV_DEBUG_DATETIME the moment the
# program and the demo operator start at (default: 18:00 today).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_RUN_BUILD:-"$root/build-debug"}
folder=${1:-"$build/tour"}
route=${ORV_TOUR_ROUTE:-"$root/tests/tour/route.tsv"}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

# The README's list of expected log lines, one extended regular expression a
# line (the text after "Warning: " or "Error: ").
expected="$folder/expected-log.txt"
sed -n '/<!-- tour-expected-log-begin -->/,/<!-- tour-expected-log-end -->/p' "$root/README.md" |
    sed -n 's/^- `\([^`]*\)`.*$/\1/p' >"$expected"

# The guide's steps need earlier programmes of the day: the walk runs at
# 18:00 of today unless the caller sets the moment.
export ORV_DEBUG_DATETIME=${ORV_DEBUG_DATETIME:-$(date +%Y-%m-%dT18:00:00)}

failed=0
walk() {
    local resolution=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    echo "tour at $resolution: $out"
    local status=0
    QT_QPA_PLATFORM=offscreen ORV_GRAPHIC_RESOLUTION=$resolution ORV_DEBUG_LEVEL=2 ORV_DEBUG_MODULES=all \
        QT_PLUGIN_PATH="$build/tests/tour/plugins${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}" QT_QPA_GENERIC_PLUGINS=orvtour \
        ORV_TOUR_ROUTE="$route" ORV_TOUR_FOLDER="$out" ORV_RUN_TARGETS="orvtour orvzu_style_bundles" \
        bash "$root/scripts/run.sh" </dev/null >"$out/program.log" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        echo "the program ended with status $status (see $out/program.log):" >&2
        tail -n 20 "$out/program.log" >&2
        failed=1
    fi
    if ! grep -qx '# finished' "$out/steps.tsv" 2>/dev/null; then
        echo "the tour did not finish at $resolution" >&2
        failed=1
    fi
    if awk -F'\t' '!/^#/ && $5 != "ok" { print "step " $1 " (" $2 "): expected " $3 ", active " $4; bad = 1 } END { exit !bad }' \
        "$out/steps.tsv" >&2 2>/dev/null; then
        failed=1
    fi
    local unexpected
    unexpected=$(sed -n 's/^.* >> \(Warning\|Error\): //p' "$out/program.log" | grep -v -E -f "$expected" || true)
    if [ -n "$unexpected" ]; then
        echo "log lines of a kind the README does not expect at $resolution:" >&2
        printf '%s\n' "$unexpected" | sort | uniq -c | sort -rn | head -n 40 >&2
        failed=1
    fi
}

walk HD720 "$folder/hd"
# The first run has built what both need.
ORV_RUN_BUILD=$build walk SD576 "$folder/sd"

escape() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }
{
    cat <<'HEAD'
<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Tour</title>
<style>
body { background: #222; color: #ddd; font-family: sans-serif; }
table { border-collapse: collapse; }
td, th { border-bottom: 1px solid #444; padding: 6px; vertical-align: top; text-align: left; }
img { display: block; }
.timeout { color: #f66; font-weight: bold; }
.flat { color: #fc6; }
</style></head><body>
<h1>Tour of the running program</h1>
<table>
<tr><th>step</th><th>keys</th><th>module</th><th>HD720</th><th>SD576</th></tr>
HEAD
    # One row a route step; the step logs give what each run found.
    number=0
    while IFS=$'\t' read -r keys module _ word flat; do
        case "$keys" in '#'* | '') continue ;; esac
        number=$((number + 1))
        picture=$(printf '%02d-%s.png' "$number" "$word")
        printf '<tr><td>%s</td><td><kbd>%s</kbd></td><td>%s' "$number" "$(printf '%s' "$keys" | escape)" \
            "$(printf '%s' "$module" | escape)"
        [ -z "$flat" ] || printf '<br><span class="flat">one flat colour: live TV video</span>'
        for run in hd sd; do
            found=$(awk -F'\t' -v n="$number" '$1 == n { print $5 " " $4 }' "$folder/$run/steps.tsv" 2>/dev/null || true)
            case "$found" in
            ok\ *) ;;
            '') printf '<br><span class="timeout">%s: not reached</span>' "$run" ;;
            *) printf '<br><span class="timeout">%s: %s</span>' "$run" "$(printf '%s' "$found" | escape)" ;;
            esac
        done
        printf '</td><td><img src="hd/%s" width="640" alt="%s"></td>' "$picture" "$picture"
        printf '<td><img src="sd/%s" width="360" alt="%s"></td></tr>\n' "$picture" "$picture"
    done <"$route"
    echo '</table></body></html>'
} >"$folder/index.html"

echo "index: $folder/index.html"
exit "$failed"
