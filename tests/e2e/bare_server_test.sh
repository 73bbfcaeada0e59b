#!/usr/bin/env bash
# The real window on bare X servers, with no window manager: F11 makes the
# window cover the screen and the whole picture lies inside it, centred;
# F11 again gives the window back; a scale too large is lowered with one
# line; a window larger than the screen keeps its top left on the screen.
# The picture on the screen is compared with the program's own screen. Every
# wait is on what the server or the program shows, never a fixed time.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xwininfo xdotool import convert compare timeout
export LW_SCREEN_DUMP="$work/screen.ppm"

server() {  # WxH: a fresh bare X server of that size; DISPLAY set
    stop "$prog_pid"; prog_pid=""
    stop "$xvfb_pid"; xvfb_pid=""
    rm -f "$work/displayno"
    start_xvfb "$1"
}

start() {  # the program's arguments; sets prog_pid and win, and waits for the paused screen
    fresh_dump
    "$prog" "$@" >"$work/program.log" 2>&1 &
    prog_pid=$!
    win=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
    [[ -n $win ]] || die "no window of the program within $wait_limit s ($*)"
    # Paused, the screen settles and the program writes it out.
    timeout 5 xdotool key p
    await_dump "the paused screen was never written ($*)" true
}

place() {  # "X Y WxH" of the program's window on the screen
    local info
    info=$(timeout 5 xwininfo -id "$win")
    echo "$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")" \
        "$(sed -n 's/^ *Width: *//p' <<<"$info")x$(sed -n 's/^ *Height: *//p' <<<"$info")"
}
place_is() { local now; now=$(place); [[ $now == "$1" ]] && return 0; echo "the window is at $now"; return 1; }

# The settled screen $4 is on the X screen at ($1, $2), whole and unscaled,
# but for the cursor the program draws (11x16 pixels); the screenshot is
# kept as bare_$3.png.
whole_at() {
    local x=$1 y=$2 name=$3 dump=$4 size n
    screenshot "$work/root.png" || { echo "no screenshot"; return 1; }
    keep "$work/root.png" "bare_$name.png"
    size=$(timeout 10 convert "$dump" -format '%wx%h' info: 2>/dev/null) || { echo "no screen"; return 1; }
    timeout 10 convert "$work/root.png" -crop "$size+$x+$y" +repage "$work/shown.png" 2>/dev/null ||
        { echo "no crop"; return 1; }
    n=$(differing "$work/shown.png" "$dump") || { echo "no comparison"; return 1; }
    ((n <= 176)) && return 0
    echo "the $size picture is not whole at ($x,$y) on the screen ($n pixels differ)"
    return 1
}
picture_at() {  # x y name
    await_dump "$3: the picture is not whole where it should be" whole_at "$1" "$2" "$3"
}

# --- 1280x1024 without a window manager: F11 and back --------------------------
server 1280x1024
start --no-demo
await 30 "the window is not at 128 128 1024x768" place_is "128 128 1024x768"
fresh_dump
timeout 5 xdotool key F11
await 30 "after F11 the window does not cover the screen" place_is "0 0 1280x1024"
picture_at 128 128 fullscreen
corner=$(timeout 10 convert "$work/root.png" -crop "1x1+5+5" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
[[ $corner == "#000000" ]] || fail "full screen, the border is $corner, expected black"
# The construction dialog's boxes are inside the window too, and it can be left.
fresh_dump
timeout 5 xdotool key f
picture_at 128 128 fullscreen_dialog
fresh_dump
timeout 5 xdotool key F11
await 30 "after F11 again the window is not at 128 128 1024x768" place_is "128 128 1024x768"
picture_at 128 128 window_again
echo "1280x1024, no window manager: F11 covers the screen with the picture centred, and back"

# --- A scale too large, full screen in mode 5 on 1024x768 ------------------------
server 1024x768
start --scale 8 --fullscreen --mode 5 --no-demo
await 30 "--scale 8 --fullscreen did not make the window cover the screen" place_is "0 0 1024x768"
picture_at 112 84 scale8_fullscreen_mode5
grep -q '^lorentzwaves: a 800x600 picture at --scale 8 does not fit the 1024x768 desktop; using scale 1$' \
    "$work/program.log" || fail "no line that --scale 8 was lowered: $(head -c 300 "$work/program.log")"
echo "1024x768: --scale 8 --fullscreen --mode 5 shows the 800x600 picture centred, and says so"

# --- 800x600: the 1024x768 window keeps its top left on the screen --------------
server 800x600
start --no-demo
await 30 "on 800x600 the window is not at the screen's top left" place_is "0 0 1024x768"
echo "800x600: the 1024x768 window at the screen's top left"

stop "$prog_pid"
prog_pid=""
grep -q 'Sanitizer' "$work/program.log" && fail "the sanitizers reported: $(grep -m1 Sanitizer "$work/program.log")"
if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
