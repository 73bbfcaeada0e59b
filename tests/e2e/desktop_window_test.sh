#!/usr/bin/env bash
# The program as a desktop program, in a real window under Xvfb with a window
# manager: the command line, the window's title, class and icon, a window
# enlarged twice whose boxes answer clicks, full screen on F11 and back, and a
# screenshot on F12. Every wait is on what the program or the window manager
# shows, never a fixed time.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xwininfo xprop xdotool import convert compare identify openbox timeout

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
# A window manager announces itself on the root window once it manages it.
wm_running() {
    kill -0 "$wm_pid" 2>/dev/null || { echo "the window manager ended: $(tr '\n' ' ' <"$work/wm.log")"; return 1; }
    timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    echo "no window manager on the root window yet"
    return 1
}
# The window manager is part of the test's set-up, not of the program: one
# that ends before it manages the screen is reported and started again, three
# times at most.
for attempt in 1 2 3; do
    openbox >"$work/wm.log" 2>&1 &
    wm_pid=$!
    poll "$wait_limit" wm_running && break
    echo "window manager, attempt $attempt: $seen" >&2
    stop "$wm_pid"
    wm_pid=""
done
[[ -n $wm_pid ]] || die "no window manager would start"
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
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
[[ -n $win ]] || die "no window of the program within 30 s"
# What the desktop knows the window by: the menu entry's name as its title,
# the class the entry's StartupWMClass names, and the program's icon.
entry="$(dirname "$prog")/lorentzwaves.desktop"
[[ -s $entry ]] || die "no translated desktop entry beside the program ($entry)"
entry_value() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
display_name=$(entry_value Name)
window_title() { timeout 5 xprop -id "$win" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
titled() {  # the window's title is $1
    local t
    t=$(window_title)
    [[ $t == "$1" ]] && return 0
    echo "the title is '$t'"
    return 1
}
await "$wait_limit" "the window is not titled '$display_name'" titled "$display_name"
class=$(timeout 5 xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ -n $class && $class == "$(entry_value StartupWMClass)" ]] ||
    fail "the window's class '$class' is not the desktop entry's StartupWMClass '$(entry_value StartupWMClass)'"
# Its own 64x64 one: openbox gives a window without an icon one of 48x48.
icon=$(timeout 5 xprop -id "$win" _NET_WM_ICON | head -n 2)
[[ $icon == *"Icon (64 x 64)"* ]] || fail "the window has no 64x64 icon: $icon"
echo "window: titled '$display_name', class $class, a 64x64 icon"
sized() {  # the window is $1
    local g
    g=$(geometry)
    [[ $g == "$1" ]] && return 0
    echo "the window is $g"
    return 1
}
await "$wait_limit" "--scale 2 did not open a 2048x1536 window" sized 2048x1536
window_origin
win_x=$wx win_y=$wy win_scale=2
await_launch_played

# A click at the middle of the +W box's enlarged block lights it while held,
# and raises the delay.
timeout 5 xdotool mousemove "$((wx + 523 * 2 + 1))" "$((wy + 469 * 2 + 1))"
timeout 5 xdotool mousedown 1
held_lit() {  # the +W box's label green in the enlarged window
    local n
    screenshot "$work/held.png" || { echo "no screenshot"; return 1; }
    n=$(colour_count "$work/held.png" "46x38+$((wx + 512 * 2))+$((wy + 460 * 2))" '#00FF00') || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n >= 40)) && return 0
    echo "$n green label pixels in the held +W box"
    return 1
}
await "$wait_limit" "the held +W box at scale 2 is not lit" held_lit
timeout 5 xdotool mouseup 1
keep "$work/held.png" desktop_scale2_held_box.png
# Every program pixel a 2x2 block: the window's left half-column pairs agree.
timeout 10 convert "$work/held.png" -crop "2048x1536+$wx+$wy" +repage "$work/window.png"
timeout 10 convert "$work/window.png" -sample 50% -sample 200% "$work/blocks.png"
# The cursor sits on the picture in program pixels too, so everything is blocks.
check "pixels of the enlarged window outside 2x2 blocks" "$(differing "$work/window.png" "$work/blocks.png")" -eq 0
echo "scale 2: a 2048x1536 window of 2x2 blocks, its +W box lit by a click"

# F11: full screen and back; the picture then fills the screen at scale 2, centred.
timeout 5 xdotool key F11
await "$wait_limit" "after F11 the window does not fill the 2560x1600 screen" sized 2560x1600
full_screen_picture() {  # black around the picture, centred at scale 2
    local corner inside
    screenshot "$work/full.png" || { echo "no screenshot"; return 1; }
    corner=$(pixel_of "$work/full.png" 10 10) || corner="?"
    inside=$(pixel_of "$work/full.png" $((256 + 2020)) $((32 + 40))) || inside="?"
    [[ $corner == 0,0,0 && $inside == 0,0,60 ]] && return 0
    echo "the border is $corner, the window background at the picture's right $inside"
    return 1
}
await "$wait_limit" "full screen, the picture is not centred on black" full_screen_picture
keep "$work/full.png" desktop_fullscreen.png
timeout 5 xdotool key F11
await "$wait_limit" "after F11 again the window is not 2048x1536" sized 2048x1536
echo "F11: full screen at 2560x1600 with the picture centred on black, and back"

# F12: a file named on standard output, the program's own size; for a few
# seconds the title tells where it went.
timeout 5 xdotool key F12
noted() {
    local t
    t=$(window_title)
    [[ $t == "$display_name: "?* ]] && return 0
    echo "the title is '$t'"
    return 1
}
await 10 "the title does not tell of the screenshot" noted
screenshot_named() {
    shot=$(grep -o '/.*lorentzwaves-[0-9]\{8\}-[0-9]\{6\}\(-[0-9]*\)\?\.png' "$work/program.log" | head -n 1)
    [[ -n $shot && -s $shot ]] && return 0
    echo "program output: $(head -c 300 "$work/program.log")"
    return 1
}
if await "$wait_limit" "F12 wrote no screenshot" screenshot_named; then
    screenshot_named >/dev/null  # sets shot here, not only in the wait's subshell
    size=$(identify -format '%wx%h' "$shot")
    [[ $size == 1024x768 ]] || fail "the screenshot is $size, expected the program's 1024x768"
    [[ $(dirname "$shot") == "$work/pictures" ]] || fail "the screenshot went to $(dirname "$shot")"
    keep "$shot" desktop_screenshot.png
    echo "F12: $(basename "$shot"), $size"
fi

kill -0 "$prog_pid" 2>/dev/null || die "the program ended during the desktop keys"
# The exit question reads the keys in order after Escape: no wait between.
timeout 5 xdotool key Escape
timeout 5 xdotool key y
if ! await_exit 30; then
    fail "the program still runs after Escape, y"
else
    [[ $status == 0 ]] || fail "the program ended with status $status"
fi
grep -q 'Sanitizer' "$work/program.log" && fail "the sanitizers reported: $(grep -m1 Sanitizer "$work/program.log")"

# In French the title is the entry's French name.
LANGUAGE=fr "$prog" --no-demo >"$work/french.log" 2>&1 &
prog_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
french_name=$(entry_value 'Name\[fr\]')
if [[ -z $win ]]; then
    fail "no window of the program in French within 30 s"
elif [[ -z $french_name ]]; then
    fail "the desktop entry has no Name[fr]"
else
    await "$wait_limit" "in French the window is not titled '$french_name'" titled "$french_name" &&
        echo "in French: titled '$french_name'"
fi
stop "$prog_pid"
prog_pid=""

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
