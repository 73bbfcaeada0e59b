#!/usr/bin/env bash
# The program as a desktop program, in a real window under Xvfb with a window
# manager: the command line, a window enlarged twice whose boxes answer
# clicks, full screen on F11 and back, and a screenshot on F12.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xwininfo xdotool import convert identify openbox timeout

# --- The command line, with no display at all ---------------------------------
expect_status() {  # status, then the arguments
    local want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$prog" "$@" >"$work/out.log" 2>"$work/err.log"
    local rc=$?
    [[ $rc == "$want" ]] || fail "'$*' ended with status $rc, expected $want"
}
expect_status 0 --version
version_out=$(cat "$work/out.log")
[[ $version_out =~ ^lorentzwaves\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version_out'"
expect_status 0 --help
grep -q '^usage: lorentzwaves ' "$work/out.log" || fail "--help does not begin with the usage"
grep -q 'F12' "$work/out.log" || fail "--help does not tell of F12"
expect_status 2 --scale 0
[[ $(head -n 1 "$work/err.log") == "lorentzwaves: --scale wants a whole number from 1 to 8, not '0'" ]] ||
    fail "--scale 0 said '$(head -n 1 "$work/err.log")'"
expect_status 2 --frobnicate
grep -q "^usage: " "$work/err.log" || fail "a bad option does not print the usage"
echo "command line: $version_out; --help, bad values and options checked"

# --- A virtual screen large enough for scale 2, and a window manager ----------
start_xvfb 2560x1600
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
sleep 1
echo "virtual X server on $DISPLAY with a window manager"

geometry() {  # WIDTH x HEIGHT of the program's window
    local WIDTH="" HEIGHT=""
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$win" | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
    echo "${WIDTH}x${HEIGHT}"
}
window_origin() {  # sets wx, wy: the window's top left on the screen (inside the frame the manager adds)
    wx=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *//p')
    wy=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left Y: *//p')
    [[ -n $wx && -n $wy ]] || die "cannot read the place of window $win"
}

mkdir -p "$work/pictures"
XDG_PICTURES_DIR="$work/pictures" "$prog" --scale 2 --no-demo >"$work/program.log" 2>&1 &
prog_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
[[ -n $win ]] || die "no window of the program within 10 s"
sleep 1.5  # the launch script plays
[[ $(geometry) == 2048x1536 ]] || fail "--scale 2 opened a $(geometry) window, expected 2048x1536"
window_origin

# A click at the middle of the +W box's enlarged block lights it while held,
# and raises the delay.
timeout 5 xdotool mousemove "$((wx + 523 * 2 + 1))" "$((wy + 469 * 2 + 1))"
sleep 0.3
timeout 5 xdotool mousedown 1
sleep 0.4
timeout 10 import -window root "$work/held.png" || fail "screenshot failed"
timeout 5 xdotool mouseup 1
sleep 0.4
cp "$work/held.png" "$outdir/desktop_scale2_held_box.png" 2>/dev/null
green=$(timeout 10 convert "$work/held.png" -crop "46x38+$((wx + 512 * 2))+$((wy + 460 * 2))" +repage -depth 8 \
    txt:- | grep -ci '#00FF00')
((green >= 40)) || fail "the held +W box at scale 2 has $green green label pixels, expected at least 40"
# Every program pixel a 2x2 block: the window's left half-column pairs agree.
timeout 10 convert "$work/held.png" -crop "2048x1536+$wx+$wy" +repage "$work/window.png"
timeout 10 convert "$work/window.png" -sample 50% -sample 200% "$work/blocks.png"
diff=$(timeout 10 compare -metric AE "$work/window.png" "$work/blocks.png" null: 2>&1 | tr -dc '0-9')
# The cursor sits on the picture in program pixels too, so everything is blocks.
[[ $diff == 0 ]] || fail "the enlarged window is not made of 2x2 blocks ($diff pixels differ)"
echo "scale 2: a 2048x1536 window of 2x2 blocks, its +W box lit by a click"

# F11: full screen and back; the picture then fills the screen at scale 2, centred.
timeout 5 xdotool key F11
sleep 1
[[ $(geometry) == 2560x1600 ]] || fail "after F11 the window is $(geometry), expected the whole 2560x1600 screen"
timeout 10 import -window root "$work/full.png" || fail "screenshot failed"
cp "$work/full.png" "$outdir/desktop_fullscreen.png" 2>/dev/null
corner=$(timeout 10 convert "$work/full.png" -crop "1x1+10+10" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')
[[ $corner == "#000000" ]] || fail "full screen, the border is $corner, expected black"
inside=$(timeout 10 convert "$work/full.png" -crop "1x1+$((256 + 2020))+$((32 + 40))" +repage -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')
[[ $inside == "#00003C" ]] || fail "full screen, the window background at the picture's right is $inside"
timeout 5 xdotool key F11
sleep 1
[[ $(geometry) == 2048x1536 ]] || fail "after F11 again the window is $(geometry), expected 2048x1536"
echo "F11: full screen at 2560x1600 with the picture centred on black, and back"

# F12: a file named on standard output, the program's own size.
timeout 5 xdotool key F12
sleep 1
shot=$(grep -o '/.*lorentzwaves-[0-9]\{8\}-[0-9]\{6\}\(-[0-9]*\)\?\.png' "$work/program.log" | head -n 1)
if [[ -z $shot || ! -s $shot ]]; then
    fail "F12 wrote no screenshot (program output: $(head -c 300 "$work/program.log"))"
else
    size=$(identify -format '%wx%h' "$shot")
    [[ $size == 1024x768 ]] || fail "the screenshot is $size, expected the program's 1024x768"
    [[ $(dirname "$shot") == "$work/pictures" ]] || fail "the screenshot went to $(dirname "$shot")"
    cp "$shot" "$outdir/desktop_screenshot.png"
    echo "F12: $(basename "$shot"), $size"
fi

kill -0 "$prog_pid" 2>/dev/null || die "the program ended during the desktop keys"
timeout 5 xdotool key Escape
sleep 0.5
timeout 5 xdotool key y
for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog_pid" 2>/dev/null; then
    fail "the program still runs after Escape, y"
else
    wait "$prog_pid"
    rc=$?
    prog_pid=""
    [[ $rc == 0 ]] || fail "the program ended with status $rc"
fi
grep -q 'Sanitizer' "$work/program.log" && fail "the sanitizers reported: $(grep -m1 Sanitizer "$work/program.log")"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
