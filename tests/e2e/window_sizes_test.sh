#!/usr/bin/env bash
# The real window resized to shapes that once broke the present (wider but
# shorter than the picture, narrower but taller, both smaller, one pixel,
# larger): after each, the picture stands where the layout puts it (the
# largest whole scale that fits, centred, its top left kept when even scale 1
# does not fit), the program answers a key, and in the end it leaves with
# status 0 and no sanitizer report. Then, with a window manager, the frame
# counts: the scale that fits is chosen with the title bar, and a mode change
# keeps the frame on the screen.
#
# Usage: window_sizes_test.sh PROGRAM
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xwininfo xdotool import convert compare openbox timeout
export LW_SCREEN_DUMP="$work/screen.ppm"

start_xvfb 2560x1600
echo "virtual X server on $DISPLAY"

# Sets win, win_x, win_y: the window and its top left on the screen.
find_window() {
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
    [[ -n $win ]] || die "no visible window of the program within 30 s"
    place_of_window
}
place_of_window() {
    win_x=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left X: *//p')
    win_y=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Absolute upper-left Y: *//p')
}
window_size() {  # WIDTHxHEIGHT as the server has it
    local w h
    w=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Width: *//p')
    h=$(timeout 5 xwininfo -id "$win" | sed -n 's/^ *Height: *//p')
    echo "${w}x${h}"
}
size_is() { local now; now=$(window_size); [[ $now == "$1" ]] && return 0; echo "the window is $now"; return 1; }

ended_well() {  # what: the program must have ended with status 0, no report
    local what=$1
    await_exit 30 || { fail "$what: the program did not end"; return; }
    ((status == 0)) || { fail "$what: the program ended with status $status"; show_log; }
    if grep -q 'Sanitizer\|runtime error' "$work/program.log"; then
        fail "$what: a sanitizer report"
        show_log
    fi
}

# The settled screen $3 (program pixels, W x H = $1) against the window of
# size $2 on the screen: the part of the picture the window shows must be the
# program's screen, enlarged and placed as the layout says.
picture_in_window() {
    local pw=${1%x*} ph=${1#*x} ww=${2%x*} wh=${2#*x} dump=$3
    local s ox oy vw vh
    s=$((ww / pw < wh / ph ? ww / pw : wh / ph))
    ((s < 1)) && s=1
    ((s > 8)) && s=8
    ox=$(((ww - pw * s) / 2)) oy=$(((wh - ph * s) / 2))
    ((ox < 0)) && ox=0
    ((oy < 0)) && oy=0
    vw=$((ww - ox < pw * s ? ww - ox : pw * s)) vh=$((wh - oy < ph * s ? wh - oy : ph * s))
    # What the screen shows of the window is at most the X screen.
    ((win_x + ox + vw > 2560)) && vw=$((2560 - win_x - ox))
    ((win_y + oy + vh > 1600)) && vh=$((1600 - win_y - oy))
    vw=$((vw / s * s)) vh=$((vh / s * s))
    ((vw > 0 && vh > 0)) || return 0
    screenshot "$work/root.png" || { echo "no screenshot"; return 1; }
    timeout 10 convert "$work/root.png" -crop "${vw}x${vh}+$((win_x + ox))+$((win_y + oy))" +repage \
        -sample "$((vw / s))x$((vh / s))!" "$work/shown.png" 2>/dev/null || { echo "no crop"; return 1; }
    timeout 10 convert "$dump" -crop "$((vw / s))x$((vh / s))+0+0" +repage "$work/wanted.png" 2>/dev/null ||
        { echo "no crop of the screen"; return 1; }
    # The program's pointer is drawn on the window only: left out of both.
    local cursor cx=-100 cy=-100 n
    cursor=$(head -c 200 "$dump" | sed -n 's/^# cursor 1 \([0-9-]*\) \([0-9-]*\)$/\1 \2/p')
    [[ -n $cursor ]] && read -r cx cy <<<"$cursor"
    local box="rectangle $cx,$cy $((cx + 10)),$((cy + 15))"
    timeout 10 convert "$work/shown.png" -fill black -draw "$box" "$work/shown.png" 2>/dev/null &&
        timeout 10 convert "$work/wanted.png" -fill black -draw "$box" "$work/wanted.png" 2>/dev/null ||
        { echo "no masking of the pointer"; return 1; }
    n=$(differing "$work/shown.png" "$work/wanted.png") || { echo "no comparison"; return 1; }
    ((n == 0)) && return 0
    keep "$work/root.png" "window-sizes-$2.png"
    echo "$n pixels of the window differ from the program's screen (scale $s at $ox,$oy)"
    return 1
}

# Resizes the window to $1 (WxH) and checks the picture once the screen has
# settled in the new window (the present that fills a resized window unsettles
# it); then key $2, if given, must change the picture.
resize_and_check() {
    local size=$1 key=${2:-} picture=1024x768
    fresh_dump
    timeout 5 xdotool windowsize "$win" "${size%x*}" "${size#*x}" || fail "could not resize the window to $size"
    await 30 "the window did not become $size" size_is "$size" || return
    await_dump "the window of $size: the picture is not where the layout puts it" picture_in_window "$picture" "$size" ||
        { screenshot "$work/root.png" && keep "$work/root.png" "window-sizes-$size.png"; return; }
    [[ -n $key ]] || return
    cp "$LW_SCREEN_DUMP" "$work/before.ppm"
    fresh_dump
    timeout 5 xdotool key "$key" || fail "could not send $key"
    await_dump "the window of $size: key $key changed nothing" changed_from "$work/before.ppm"
    await_dump "the window of $size after $key: the picture is not where the layout puts it" \
        picture_in_window "$picture" "$size"
}
changed_from() {  # the settled screen $2 differs from $1
    local n
    n=$(differing "$1" "$2") || { echo "no comparison"; return 1; }
    ((n > 0)) && return 0
    echo "the screen is what it was"
    return 1
}

# --- Without a window manager: every shape ---------------------------------
"$prog" --no-demo >"$work/program.log" 2>&1 &
prog_pid=$!
find_window
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
timeout 5 xdotool key p || fail "could not send p"  # paused, so the screen settles
# Each shape, and the background colour changed in it (key c).
for size in 1200x400 1100x700 2000x700 300x780 393x841 500x300 1x1 1x900 2500x1 2048x1536 2100x1600 1024x768; do
    resize_and_check "$size" c
done
# Inside the construction dialog (left by Esc) and the exit question too.
timeout 5 xdotool key f || fail "could not send f"
for size in 1200x400 300x780; do resize_and_check "$size"; done
resize_and_check 1024x768 Escape
timeout 5 xdotool key Escape
for size in 2000x700 393x841 1024x768; do
    timeout 5 xdotool windowsize "$win" "${size%x*}" "${size#*x}"
    await 30 "the window did not become $size in the exit question" size_is "$size"
done
timeout 5 xdotool key y || fail "could not send y"
ended_well "resized windows"
echo "resized to 17 shapes: the picture where the layout says, no report"

# --- With a window manager: the frame counts -------------------------------
openbox >"$work/wm.log" 2>&1 &
wm_pid=$!
wm_running() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll "$wait_limit" wm_running || die "the window manager did not start"

# The frame's extents as the manager gives them: left, right, top, bottom.
frame_of_window() {
    timeout 5 xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' '
}
# The frame wholly on the 2560x1600 screen, and the window the size $1.
framed_on_screen() {
    local want=$1 ext l r t b now
    ext=$(frame_of_window)
    [[ $ext =~ ^([0-9]+),([0-9]+),([0-9]+),([0-9]+)$ ]] || { echo "no frame yet"; return 1; }
    l=${BASH_REMATCH[1]} r=${BASH_REMATCH[2]} t=${BASH_REMATCH[3]} b=${BASH_REMATCH[4]}
    ((t > 0)) || { echo "no title bar yet"; return 1; }
    now=$(window_size)
    [[ $now == "$want" ]] || { echo "the window is $now"; return 1; }
    place_of_window
    local fx=$((win_x - l)) fy=$((win_y - t)) fr=$((win_x + ${now%x*} + r)) fb=$((win_y + ${now#*x} + b))
    ((fx >= 0 && fy >= 0 && fr <= 2560 && fb <= 1600)) && return 0
    echo "the frame runs from $fx,$fy to $fr,$fb"
    return 1
}

# F1's 320x200 at scale 8 would fill the screen exactly: with the title bar it
# does not fit, so scale 7 (2240x1400).
"$prog" --mode 1 >"$work/program.log" 2>&1 &
prog_pid=$!
find_window
await 60 "F1 with a title bar: not at scale 7 with its frame on the screen" framed_on_screen 2240x1400
# Moved to the bottom right corner, then a mode change to a larger picture:
# the frame is moved in only as far as it must.
timeout 5 xdotool windowmove "$win" 1500 1000
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
timeout 5 xdotool key F5
await 60 "F5 after the move: its frame is not on the screen" framed_on_screen 1600x1200
timeout 5 xdotool key F4
await 60 "F4: its frame is not on the screen" framed_on_screen 2048x1536
timeout 5 xdotool key Escape y
ended_well "framed window"
echo "with a window manager: the scale chosen with the frame, and the frame kept on the screen"

((failures == 0)) || exit 1
echo "PASS"
