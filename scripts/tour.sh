#!/usr/bin/env bash
# Walks the running program through the tour route (tests/tour/route.tsv)
# with remote keys and checks and photographs every stop: scripts/run.sh
# starts the simulator's demo operator and the program with the tour plug-in
# loaded, which presses each step's keys, waits for what the step names
# (module, focus, properties, requests), checks that the keys changed it and
# that the screen's geometry holds, and saves the screen.
#
# Usage: scripts/tour.sh [folder] [walk...]    (default: build-debug/tour,
#   every walk). Walks, run side by side:
#     hd, sd         offscreen at HD720 and SD576
#     xcb-hd, xcb-sd on X11 (Xvfb, no window manager) at the same sizes
# Writes <folder>/<walk>/ (pictures, steps.tsv, program.log) and
# <folder>/index.html, the contact sheet. Fails on a crash, a step that did
# not pass (see steps.tsv's result column), an unfinished walk, and a Warning
# or Error log line of a kind the README does not list as expected.
# Environment: ORV_RUN_BUILD=DIR as in scripts/run.sh (no build);
# ORV_TOUR_ROUTE=FILE another route; ORV_DEBUG_DATETIME the moment the
# program and the demo operator start at (default: 18:00 today).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ORV_RUN_BUILD:-"$root/build-debug"}
folder=${1:-"$build/tour"}
shift || true
walks=("$@")
[ ${#walks[@]} -gt 0 ] || walks=(hd sd xcb-hd xcb-sd)
route=${ORV_TOUR_ROUTE:-"$root/tests/tour/route.tsv"}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

for walk in "${walks[@]}"; do
    case "$walk" in
    hd | sd | xcb-hd | xcb-sd) ;;
    *) echo "unknown walk: $walk (hd, sd, xcb-hd, xcb-sd)" >&2; exit 2 ;;
    esac
done

# Built once, before the walks start side by side.
if [ -z "${ORV_RUN_BUILD:-}" ]; then
    ORV_RUN_TARGETS="orvtour orvzu_style_bundles" ORV_RUN_BUILD_ONLY=1 bash "$root/scripts/run.sh"
    export ORV_RUN_BUILD=$build
fi

# The README's list of expected log lines, one extended regular expression a
# line (the text after "Warning: " or "Error: ").
expected="$folder/expected-log.txt"
sed -n '/<!-- tour-expected-log-begin -->/,/<!-- tour-expected-log-end -->/p' "$root/README.md" |
    sed -n 's/^- `\([^`]*\)`.*$/\1/p' >"$expected"

# The guide's steps need earlier programmes of the day: the walk runs at
# 18:00 of today unless the caller sets the moment.
export ORV_DEBUG_DATETIME=${ORV_DEBUG_DATETIME:-$(date +%Y-%m-%dT18:00:00)}

# Runs the program along the route; the X server, when the walk needs one,
# lives as long as the walk.
walk() {
    local walk=$1 out=$folder/$1
    local resolution=HD720 size=1280x720 platform=offscreen
    case "$walk" in *sd) resolution=SD576 size=720x576 ;; esac
    rm -rf "$out"
    mkdir -p "$out"
    local xvfb_pid='' display=${DISPLAY:-}
    if [ "${walk%%-*}" = xcb ]; then
        platform=xcb
        # The server names the free display it took.
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$out/display" >"$out/xvfb.log" 2>&1 &
        xvfb_pid=$!
        local number=''
        for _ in $(seq 1 200); do
            number=$(head -n 1 "$out/display" 2>/dev/null || true)
            [ -z "$number" ] || break
            sleep 0.1
        done
        [ -n "$number" ] || { echo "Xvfb did not start for $walk" >&2; echo xvfb >"$out/status"; return; }
        display=:$number
    fi
    local status=0
    DISPLAY=$display QT_QPA_PLATFORM=$platform ORV_GRAPHIC_RESOLUTION=$resolution ORV_DEBUG_LEVEL=2 ORV_DEBUG_MODULES=all \
        QT_PLUGIN_PATH="$build/tests/tour/plugins${QT_PLUGIN_PATH:+:$QT_PLUGIN_PATH}" QT_QPA_GENERIC_PLUGINS=orvtour \
        ORV_TOUR_ROUTE="$route" ORV_TOUR_FOLDER="$out" \
        bash "$root/scripts/run.sh" </dev/null >"$out/program.log" 2>&1 || status=$?
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true; }
    echo "$status" >"$out/status"
}

# The walk's verdict, on the standard error.
verdict() {
    local walk=$1 out=$folder/$1 failed=0
    local status
    status=$(cat "$out/status" 2>/dev/null || echo missing)
    if [ "$status" != 0 ]; then
        echo "$walk: the program ended with status $status (see $out/program.log):" >&2
        tail -n 20 "$out/program.log" >&2
        failed=1
    fi
    if ! grep -qx '# finished' "$out/steps.tsv" 2>/dev/null; then
        echo "$walk: the tour did not finish" >&2
        failed=1
    fi
    if awk -F'\t' -v walk="$walk" '!/^#/ && $5 != "ok" { print walk ": step " $1 " (" $2 "): " $5 ": " $10; bad = 1 } END { exit !bad }' \
        "$out/steps.tsv" >&2 2>/dev/null; then
        failed=1
    fi
    local unexpected
    unexpected=$(sed -n 's/^.* >> \(Warning\|Error\): //p' "$out/program.log" | grep -v -E -f "$expected" || true)
    if [ -n "$unexpected" ]; then
        echo "$walk: log lines of a kind the README does not expect:" >&2
        printf '%s\n' "$unexpected" | sort | uniq -c | sort -rn | head -n 40 >&2
        failed=1
    fi
    return "$failed"
}

echo "tour: ${walks[*]} in $folder"
pids=()
for walk in "${walks[@]}"; do
    walk "$walk" &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

failed=0
for walk in "${walks[@]}"; do
    verdict "$walk" || failed=1
done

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
.bad { color: #f66; font-weight: bold; }
.found { color: #9c9; }
.flat { color: #fc6; }
</style></head><body>
<h1>Tour of the running program</h1>
<p>Each stop names what its keys must change; a stop passes when that holds, something it names changed
and the screen's geometry has no fault. English stops ("en-") show the Russian picture of the same screen beside them.</p>
<table>
HEAD
    printf '<tr><th>step</th><th>keys</th><th>expected</th>'
    for walk in "${walks[@]}"; do printf '<th>%s</th>' "$walk"; done
    printf '<th>Russian</th></tr>\n'
    # One row a route step; the step logs give what each walk found.
    number=0
    declare -A numbers=()
    while IFS=$'\t' read -r keys module _ word expect flat; do
        case "$keys" in '#'* | '') continue ;; esac
        number=$((number + 1))
        numbers[$word]=$number
        picture=$(printf '%02d-%s.png' "$number" "$word")
        printf '<tr><td>%s</td><td><kbd>%s</kbd></td><td>module=%s' "$number" "$(printf '%s' "$keys" | escape)" \
            "$(printf '%s' "$module" | escape)"
        [ "$expect" = - ] || printf '<br>%s' "$(printf '%s' "$expect" | escape)"
        [ "$flat" != flat ] || printf '<br><span class="flat">one flat colour: live TV video</span>'
        [ "$flat" != moving ] || printf '<br><span class="flat">taken while it moves</span>'
        printf '</td>'
        for walk in "${walks[@]}"; do
            found=$(awk -F'\t' -v n="$number" '$1 == n { print $5 "\t" $9 "\t" $10 }' "$folder/$walk/steps.tsv" 2>/dev/null || true)
            IFS=$'\t' read -r result seen faults <<<"$found" || true
            printf '<td><img src="%s/%s" width="%s" alt="%s">' "$walk" "$picture" "$([ "${walk%sd}" = "$walk" ] && echo 480 || echo 300)" \
                "$picture"
            case "$result" in
            ok) printf '<span class="found">%s</span>' "$(printf '%s' "$seen" | escape)" ;;
            '') printf '<span class="bad">not reached</span>' ;;
            *) printf '<span class="bad">%s: %s</span><br>%s' "$result" "$(printf '%s' "$faults" | escape)" \
                "$(printf '%s' "$seen" | escape)" ;;
            esac
            printf '</td>'
        done
        russian=${word#en-}
        if [ "$russian" != "$word" ] && [ -n "${numbers[$russian]:-}" ]; then
            printf '<td><img src="%s/%02d-%s.png" width="300" alt="%s"></td>' "${walks[0]}" "${numbers[$russian]}" "$russian" "$russian"
        else
            printf '<td></td>'
        fi
        printf '</tr>\n'
    done <"$route"
    echo '</table></body></html>'
} >"$folder/index.html"

echo "index: $folder/index.html"
exit "$failed"
