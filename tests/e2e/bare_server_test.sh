#!/usr/bin/env bash
# The real window on bare X servers, with no window manager: F11 makes the
# window cover the screen and the whole picture lies inside it, centred;
# F11 again gives the window back; a scale too large is lowered with one
# line; a window larger than the screen keeps its top left on the screen.
# The picture on the screen is compared with the program's own screen.
set -u
prog=${1:-}
[[ -n $prog && -x $prog ]] || { echo "FAIL: no program to run (got '$prog')" >&2; exit 2; }
for tool in Xvfb xdpyinfo xwininfo xdotool import convert compare timeout; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 2; }
done
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$here/../lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
outdir="$(cd "$(dirname "$prog")" && pwd)/e2e"
mkdir -p "$outdir"
work=$(mktemp -d)
xvfb_pid="" prog_pid="" failures=0

stop() {  # pid: TERM, then KILL after two seconds
    local pid=$1
    [[ -z $pid ]] && return
    kill "$pid" 2>/dev/null || return
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    # Gone, its number may already be another process's.
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
cleanup() {
    local rc=$?
    stop "$prog_pid"; stop "$xvfb_pid"
    ((rc != 0)) && [[ -n ${LW_E2E_KEEP:-} ]] && cp -r "$work" "$LW_E2E_KEEP" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "interrupted" >&2; exit 3' INT TERM HUP
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
die() {
    echo "FAIL: $*" >&2
    [[ -s $work/program.log ]] && tail -n 20 "$work/program.log" >&2
    exit 1
}

server() {  # WxH: a fresh bare X server of that size; DISPLAY set
    stop "$prog_pid"; prog_pid=""
    stop "$xvfb_pid"; xvfb_pid=""
    rm -f "$work/displayno"
    Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp >"$work/displayno" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local display=""
    for _ in $(seq 100); do
        [[ -s $work/displayno ]] && display=$(head -n 1 "$work/displayno" | tr -dc '0-9')
        [[ -n $display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n $display ]] || die "no virtual X server of $1 within 10 s"
    export DISPLAY=":$display"
    for _ in $(seq 50); do timeout 5 xdpyinfo >/dev/null 2>&1 && return; sleep 0.1; done
    die "the virtual X server on $DISPLAY does not answer"
}

start() {  # the program's arguments; sets prog_pid and win
    rm -f "$work/screen.ppm"
    LW_SCREEN_DUMP="$work/screen.ppm" "$prog" "$@" >"$work/program.log" 2>&1 &
    prog_pid=$!
    win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
    [[ -n $win ]] || die "no window of the program within 10 s ($*)"
    sleep 1.5
    # Paused, the screen settles and the program writes it out.
    timeout 5 xdotool key p
    sleep 0.5
}

place() {  # "X Y WxH" of the program's window on the screen
    local info
    info=$(timeout 5 xwininfo -id "$win")
    echo "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# The program's picture is on the screen at (x, y), whole and unscaled: the
# screen there equals the program's own screen, but for its cursor.
picture_at() {  # x y name
    local x=$1 y=$2 name=$3
    sleep 0.5
    timeout 10 import -window root "$work/root.png" || { fail "$name: no screenshot"; return; }
    cp "$work/root.png" "$outdir/bare_$name.png" 2>/dev/null
    [[ -s $work/screen.ppm ]] || { fail "$name: the program wrote no screen"; return; }
    local size
    size=$(timeout 10 convert "$work/screen.ppm" -format '%wx%h' info:)
    timeout 10 convert "$work/root.png" -crop "$size+$x+$y" +repage "$work/shown.png"
    local diff
    diff=$(timeout 20 compare -metric AE "$work/shown.png" "$work/screen.ppm" null: 2>&1 | tr -dc '0-9')
    # The cursor the program draws is 11x16 pixels.
    [[ -n $diff ]] && ((diff <= 176)) ||
        fail "$name: the $size picture is not whole at ($x,$y) on the screen ($diff pixels differ)"
}

# --- 1280x1024 without a window manager: F11 and back --------------------------
server 1280x1024
start --no-demo
[[ $(place) == "128 128 1024x768" ]] || fail "the window is at $(place), expected 128 128 1024x768"
timeout 5 xdotool key F11
sleep 1
[[ $(place) == "0 0 1280x1024" ]] || fail "after F11 the window is at $(place), expected 0 0 1280x1024"
picture_at 128 128 fullscreen
corner=$(timeout 10 convert "$work/root.png" -crop "1x1+5+5" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
[[ $corner == "#000000" ]] || fail "full screen, the border is $corner, expected black"
# The construction dialog's boxes are inside the window too, and it can be left.
timeout 5 xdotool key f
sleep 1
picture_at 128 128 fullscreen_dialog
timeout 5 xdotool key F11
sleep 1
[[ $(place) == "128 128 1024x768" ]] || fail "after F11 again the window is at $(place), expected 128 128 1024x768"
picture_at 128 128 window_again
echo "1280x1024, no window manager: F11 covers the screen with the picture centred, and back"

# --- A scale too large, full screen in mode 5 on 1024x768 ------------------------
server 1024x768
start --scale 8 --fullscreen --mode 5 --no-demo
[[ $(place) == "0 0 1024x768" ]] || fail "--scale 8 --fullscreen made the window $(place)"
picture_at 112 84 scale8_fullscreen_mode5
grep -q '^lorentzwaves: a 800x600 picture at --scale 8 does not fit the 1024x768 desktop; using scale 1$' \
    "$work/program.log" || fail "no line that --scale 8 was lowered: $(head -c 300 "$work/program.log")"
echo "1024x768: --scale 8 --fullscreen --mode 5 shows the 800x600 picture centred, and says so"

# --- 800x600: the 1024x768 window keeps its top left on the screen --------------
server 800x600
start --no-demo
[[ $(place) == "0 0 1024x768" ]] || fail "on 800x600 the window is at $(place), expected 0 0 1024x768"
echo "800x600: the 1024x768 window at the screen's top left"

stop "$prog_pid"
prog_pid=""
grep -q 'Sanitizer' "$work/program.log" && fail "the sanitizers reported: $(grep -m1 Sanitizer "$work/program.log")"
if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
