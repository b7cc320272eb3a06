#!/bin/bash
# Peak resident memory of the app in a window for a long session across the scenes: the roads of
# the end-to-end scripts (snowball, knife, every game of hub 1) and a visit to hub 2 (both its
# pages, the knife game from there) played one after another, again and again, are recorded headless through the driver, then replayed in a window on a virtual X
# display; /usr/bin/time -v measures the app's own process (not the X server's).
#
#   scripts/window-memory.sh [APP] [MINUTES]     (defaults: build/release/app/pocket-arcade, 10)
#
# Prints the recording's length and the window's "Maximum resident set size".
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
app=${1:-$here/build/release/app/pocket-arcade}
minutes=${2:-10}
work=$(mktemp -d)
xpid=""
trap '[ -n "$xpid" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"' EXIT

# One lap of the roads; each returns to hub 1, where the next one starts. Their checks are
# not the point here (a failed one answers ok:false and the run goes on), nor their ending.
lap="$work/lap.jsonl"
for road in snowball_road knife_road hub1_games; do
    grep -v '^#' "$here/tests/e2e/scripts/$road.jsonl" | grep -v '"cmd":"quit"'
    echo '{"cmd":"seconds","s":5}'
done >"$lap"
# Hub 2: a hub asks the stored UI type which hub a game returns to.
cat >>"$lap" <<'EOF2'
{"cmd":"set_pref","key":"uiTpyeAppear","int":2}
{"cmd":"press","action":"OnGame6"}
{"cmd":"seconds","s":2}
{"cmd":"press","action":"Back"}
{"cmd":"seconds","s":3}
{"cmd":"press","action":"OnView2GroupViewBtnClick"}
{"cmd":"seconds","s":3}
{"cmd":"press","action":"OnRewardBtnClick"}
{"cmd":"seconds","s":2}
{"cmd":"press","action":"OnCloseBtnClick"}
{"cmd":"press","action":"OnViewGroupViewBtnClick"}
{"cmd":"seconds","s":2}
{"cmd":"set_pref","key":"uiTpyeAppear","int":1}
{"cmd":"press","action":"OnKnifeBtnClick"}
{"cmd":"seconds","s":2}
{"cmd":"press","action":"Back"}
{"cmd":"seconds","s":3}
EOF2

# Laps until the frames of the laps so far come to the minutes asked for (60 frames a second).
script="$work/session.jsonl"
frames=0
laps=0
: >"$script"
while [ "$frames" -lt $((minutes * 60 * 60)) ]; do
    cat "$lap" >>"$script"
    laps=$((laps + 1))
    cp "$script" "$work/try.jsonl"
    echo '{"cmd":"quit"}' >>"$work/try.jsonl"
    frames=$("$app" --headless --host record --data-dir "$work/probe$laps" --seed 7 \
        --drive "$work/try.jsonl" 2>/dev/null | grep -o '"frame":[0-9]*' | tail -1 | cut -d: -f2)
    [ -n "$frames" ] || { echo "the driver run gave no frame count" >&2; exit 1; }
done
echo '{"cmd":"quit"}' >>"$script"
"$app" --headless --host record --data-dir "$work/rec" --seed 7 --record "$work/session.rec" \
    --drive "$script" >/dev/null 2>&1
echo "recorded: $laps laps of the roads, $frames frames ($((frames / 3600)) min at 60 frames a second)"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 800x600x24 >/dev/null 2>&1 &
xpid=$!
sleep 1
DISPLAY=$display /usr/bin/time -v "$app" --replay "$work/session.rec" >/dev/null 2>"$work/time.txt" ||
    { tail -20 "$work/time.txt" >&2; exit 1; }
grep -E "Maximum resident set size|Elapsed \(wall clock\)" "$work/time.txt"
