#!/bin/sh
# The standalone program keeps the game's progress across a restart: mute the game with a real
# click, close the window with its close button, start again and check the page's first report.
# Run on an X display (ctest starts it under xvfb-run); Debian's xdotool finds the window and
# clicks.
#
#   standalone-restart.sh STANDALONE_PROGRAM XDOTOOL
set -eu

program=$1
xdotool=$2
work=$(mktemp -d)
app=

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The framework's settings file lives under the home folder; keep it out of the real one.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

fail() { echo "FAIL: $*" >&2; exit 1; }

wait_for_line() {   # file, pattern, count
    i=0
    while :; do
        n=$(grep -c "$2" "$1" 2>/dev/null || true)
        [ "${n:-0}" -lt "$3" ] || break
        i=$((i + 1)); [ $i -le 600 ] || fail "no '$2' in $1"
        sleep 0.1
    done
}

# Prints "X Y W H" of the topmost viewable top-level window called Humpenflug that is wider than
# 100 px (the framework also keeps a small one of that name).
find_window() {
    found=
    for id in $("$xdotool" search --onlyvisible --maxdepth 1 --name '^Humpenflug$'); do
        set -- $("$xdotool" getwindowgeometry --shell "$id" | sed 's/^[A-Z]*=//')
        [ "$4" -gt 100 ] && found="$2 $3 $4 $5"   # listed bottom to top: keep the last
    done
    [ -n "$found" ] && echo "$found"
}

click() {   # x, y: a real press and release of the left button there
    "$xdotool" mousemove "$1" "$2" sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}

start() {   # trace file
    HUMPENFLUG_TRACE="$1" "$program" >"$1.log" 2>&1 &
    app=$!
    wait_for_line "$1" '^state ' 1
    geometry=$(find_window) || fail "no window"
    set -- $geometry
    wx=$1 wy=$2 ww=$3 wh=$4
}

close_window() {
    # The framework's close button, drawn at the right end of the title bar.
    click $((wx + ww - 21)) $((wy + 16))
    i=0
    while kill -0 "$app" 2>/dev/null; do
        i=$((i + 1)); [ $i -le 300 ] || fail "the program did not quit"
        sleep 0.1
    done
    app=
}

start "$work/first.trace"
grep -q '^state .*\\"muted\\":false' "$work/first.trace" || fail "a fresh game is not muted"

# The view shows once the page has loaded, which may come a moment after its first report, and a
# click before that is lost. A click in the middle of the game changes nothing but starting the
# music, which the page answers with a "music" event: click there until the page answers, however
# long that takes on a busy machine, then press the mute button once. (Clicking the mute button
# itself again after a late answer would switch the sound back on.)
page_answered() { grep -q '^music ' "$work/first.trace"; }
tries=0
until page_answered; do
    tries=$((tries + 1)); [ $tries -le 120 ] || fail "clicks do not reach the page"
    click $((wx + ww / 2)) $((wy + wh / 2))
    i=0
    until page_answered || [ $i -ge 10 ]; do i=$((i + 1)); sleep 0.1; done
done

# The page's mute button sits in the bottom right corner of the game: window border 4, game
# margin 10 and footer 76 px, button centre 29 px inside.
click $((wx + ww - 43)) $((wy + wh - 109))
wait_for_line "$work/first.trace" '^state .*\\"muted\\":true' 1
close_window

grep -q filterState "$HOME/.config/Humpenflug.settings" || fail "no plug-in state in the settings file"

start "$work/second.trace"
first_report=$(grep -m1 '^state ' "$work/second.trace")
echo "$first_report" | grep -q '\\"muted\\":true' || fail "state lost across the restart: $first_report"
close_window

echo "state kept across a restart: $first_report"
