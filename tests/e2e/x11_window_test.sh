#!/usr/bin/env bash
# The real program in a real X window, on a private virtual X server:
#   0. without a display it says so and ends with status 1 at once;
#   1. the first picture shows the window background, the wave area, the
#      title and the box panel in the right colours, and the pointer in the
#      middle of the panel;
#   1b. holding the mouse on the "+W" box lights it and changes the delay
#      field; the release unlights it;
#   1c. the waves move; paused, the window shows exactly the program's screen,
#      and each step moves the waves; paused at t = 0, S1's line is drawn like S0's until
#      Up speeds S1 up, which changes its wave and its speed field; T adds
#      S2's line on top and its panel beside the box panel;
#   2. Escape then "y" ends the program with status 0 (leak detection on);
#   3. a second run ends with status 0 when the window is asked to close the way
#      a window manager asks (WM_DELETE_WINDOW).
# Every wait is bounded. The screenshot is kept next to the program for a
# person to look at.
#
# Usage: x11_window_test.sh PROGRAM CLOSE_WINDOW_HELPER

closer=${2:-}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xdotool import convert timeout
# Where the back end writes its screen each time it settles (read at start).
export LW_SCREEN_DUMP="$work/screen.ppm"

# --- Run 0: no display ---------------------------------------------------------
# Started over ssh or from a text console, the program must say that it cannot
# open the display and end with status 1 at once, not run unseen.
no_display() {  # what: the environment for the program follows
    local what=$1
    shift
    local start end rc
    start=$(date +%s%N)
    env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY "$@" timeout 10 "$prog" >"$work/nodisplay.log" 2>&1
    rc=$?
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    if [[ $rc == 124 ]]; then
        fail "with $what the program was still running after 10 s"
    elif [[ $rc != 1 ]]; then
        fail "with $what the program ended with status $rc, expected 1"
    elif ! grep -q '^lorentzwaves: cannot open .*display' "$work/nodisplay.log"; then
        fail "with $what the program did not say that it cannot open the display"
    elif grep -q 'Sanitizer' "$work/nodisplay.log"; then
        fail "with $what the sanitizers reported something"
    elif ((ms > 5000)); then
        fail "with $what the program took $ms ms to give up"
    else
        echo "$what: $(grep '^lorentzwaves:' "$work/nodisplay.log"), status 1 after $ms ms"
        return
    fi
    cat "$work/nodisplay.log" >&2
}
no_display "DISPLAY unset" -u DISPLAY
# A display number nobody serves.
absent=90
while [[ -e /tmp/.X11-unix/X$absent || -e /tmp/.X$absent-lock ]]; do absent=$((absent + 1)); done
no_display "DISPLAY=:$absent (no such server)" DISPLAY=":$absent"

# --- The X server -----------------------------------------------------------
start_xvfb 1280x1024
echo "virtual X server on $DISPLAY"

# --- Helpers around the program ---------------------------------------------
start_program() {
    "$prog" >"$work/program.log" 2>&1 &
    prog_pid=$!
}

# Sets win, win_x, win_y (the window's place on the root window).
find_window() {
    win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
    if [[ -z $win ]]; then
        kill -0 "$prog_pid" 2>/dev/null || die "the program ended before showing a window"
        echo "windows on the display:" >&2
        timeout 5 xwininfo -root -children >&2 2>/dev/null
        die "no visible window of the program (pid $prog_pid) within 10 s"
    fi
    local WIDTH="" HEIGHT="" X="" Y=""
    eval "$(timeout 5 xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9-]+$')"
    [[ -n $X && -n $Y ]] || die "cannot read the position of window $win"
    win_x=$X
    win_y=$Y
    if [[ $WIDTH != 1024 || $HEIGHT != 768 ]]; then
        fail "the window is ${WIDTH}x${HEIGHT}, expected 1024x768"
    fi
    echo "window $win at ($win_x, $win_y), ${WIDTH}x${HEIGHT}"
}

# Waits up to $1 seconds for the program to end; sets status.
wait_exit() {
    local tenths=$(($1 * 10))
    for _ in $(seq "$tenths"); do
        kill -0 "$prog_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$prog_pid" 2>/dev/null; then
        status=""
        return 1
    fi
    wait "$prog_pid"
    status=$?
    prog_pid=""
    return 0
}

# The program must end within 5 s, with status 0, after what was done ($1).
expect_clean_exit() {
    if ! wait_exit 5; then
        die "the program is still running 5 s after $1"
    fi
    if [[ $status != 0 ]]; then
        show_log
        fail "after $1 the program ended with status $status, expected 0"
    else
        echo "$1: ended with status 0"
    fi
}

# The colour of window pixel (x, y) in the screenshot, as "r,g,b".
pixel() {
    local hex
    hex=$(timeout 10 convert "$shot" -crop "1x1+$((win_x + $1))+$((win_y + $2))" +repage -depth 8 txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
    if [[ -z $hex ]]; then
        echo "unreadable"
        return
    fi
    printf '%d,%d,%d' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}"
}

# Checks the picture in $shot; prints one line per wrong thing, nothing if right.
# These pixels do not depend on what the automatic show has done so far.
check_picture() {
    local what x y want got
    while read -r what x y want; do
        got=$(pixel "$x" "$y")
        [[ $got == "$want" ]] || echo "$what pixel ($x, $y) is ($got), expected ($want)"
    done <<'EOF'
background 1010 20 0,0,60
background 1000 760 0,0,60
wave-box-0-outline 0 404 120,100,100
wave-box-0-outline 100 454 120,100,100
key-container-12-outline 408 404 0,150,150
pointer-tip-in-the-middle-of-the-panel 512 580 0,0,0
pointer-fill 513 582 255,200,0
pointer-fill 515 590 255,200,0
EOF
    # The title: grey text in rows 392..404 within x 0..160.
    local grey
    grey=$(timeout 10 convert "$shot" -crop "161x13+${win_x}+$((win_y + 392))" +repage -depth 8 txt:- |
        grep -ci '#808080')
    if ((grey < 50)); then
        echo "title band (0..160, 392..404) has $grey pixels of (128,128,128), expected at least 50"
    fi
}

# Red pixels of the function plot panel: its "Automatic show" line.
plot_panel_red() {
    timeout 10 convert "$1" -crop "160x110+$((win_x + 712))+$((win_y + 505))" +repage -depth 8 txt:- |
        grep -ci '#FF0000'
}

# --- Run 1: the automatic show, stopped; the user's keys; Escape and "y" -------
shot="$work/shot.png"
start_program
find_window

# The window may be mapped before its first frame is drawn: look again for a
# few seconds until the picture is right, and report the last look.
problems="no screenshot taken"
for _ in $(seq 10); do
    sleep 0.5
    kill -0 "$prog_pid" 2>/dev/null || die "the program ended while drawing its first picture"
    if ! timeout 10 import -window root "$shot" 2>"$work/import.log"; then
        problems="taking a screenshot failed: $(cat "$work/import.log")"
        continue
    fi
    problems=$(check_picture)
    [[ -z $problems ]] && break
done
[[ -f $shot ]] && cp "$shot" "$outdir/x11_window_first_picture.png"
if [[ -n $problems ]]; then
    while IFS= read -r line; do fail "$line"; done <<<"$problems"
    echo "screenshot kept as $outdir/x11_window_first_picture.png (window at $win_x,$win_y)" >&2
else
    echo "first picture is right"
fi

# The program starts into its automatic show: "Automatic show" in red in the
# plot panel, and the show's keys change the picture.
red=$(plot_panel_red "$shot")
((red >= 100)) || fail "the plot panel has $red red pixels while the automatic show runs, expected its caption"
sleep 1
timeout 10 import -window root "$work/show_later.png" || fail "screenshot failed"
cp "$work/show_later.png" "$outdir/x11_window_automatic_show.png" 2>/dev/null
n=$(timeout 10 compare -metric AE "$shot" "$work/show_later.png" null: 2>&1 | tr -dc '0-9')
[[ -n $n && $n -gt 1000 ]] || fail "the automatic show changed only '${n}' pixels in a second"

# A key stops it; the launch script then leaves show 2/7 with the third
# system (its panel right of S1's), and the caption is gone.
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
timeout 5 xdotool key space || fail "could not send a key"
sleep 2
timeout 10 import -window root "$work/launched.png" || fail "screenshot failed"
cp "$work/launched.png" "$outdir/x11_window_after_launch.png" 2>/dev/null
shot="$work/launched.png"
red=$(plot_panel_red "$shot")
((red == 0)) || fail "the plot panel keeps $red red pixels after the automatic show stopped"
[[ $(pixel 714 404) == 0,150,150 ]] || fail "no outline of S2's panel at (714, 404) after the launch script"
# i resets the systems and takes the third one away: two systems at rest, S1
# at v = 0, wave 1 lit; from here on the keys are the user's.
timeout 5 xdotool key i || fail "could not send i"
sleep 0.5
timeout 10 import -window root "$work/reset.png" || fail "screenshot failed"
shot="$work/reset.png"
while read -r what x y want; do
    got=$(pixel "$x" "$y")
    [[ $got == "$want" ]] || fail "after the launch script and i: $what pixel ($x, $y) is ($got), expected ($want)"
done <<'EOF'
wave-area 500 40 0,0,140
wave-area 10 380 0,0,140
lit-wave-box-1-background 2 460 120,100,100
unlit-wave-box-0-background 2 452 0,50,20
unlit-wave-box-3-background 104 452 0,50,20
no-S2-panel 714 404 0,0,60
EOF
echo "automatic show stopped, launch script played"

# --- Run 1b: a held box ------------------------------------------------------
# Pixels of colour $3 in the window rectangle $1 (WxH+X+Y, window coordinates)
# of picture $2.
count_colour() {
    local size=${1%%+*} rest=${1#*+}
    local x=${rest%%+*} y=${rest#*+}
    timeout 10 convert "$2" -crop "${size}+$((win_x + x))+$((win_y + y))" +repage -depth 8 txt:- |
        grep -ci "$3"
}
crop() {  # window rectangle $1 of picture $2 into $3
    local size=${1%%+*} rest=${1#*+}
    local x=${rest%%+*} y=${rest#*+}
    timeout 10 convert "$2" -crop "${size}+$((win_x + x))+$((win_y + y))" +repage "$3"
}
plus_w="23x19+512+460"   # the +W box, outline included
dly_value="32x16+570+473"  # the delay value after "dly="
crop "$dly_value" "$shot" "$work/dly_before.png"
timeout 5 xdotool mousemove "$((win_x + 523))" "$((win_y + 469))" || fail "could not move the pointer"
sleep 0.3
timeout 5 xdotool mousedown 1 || fail "could not press the left button"
sleep 0.4
timeout 10 import -window root "$work/held.png" || fail "screenshot while held failed"
timeout 5 xdotool mouseup 1 || fail "could not release the left button"
sleep 0.4
timeout 10 import -window root "$work/released.png" || fail "screenshot after the release failed"
cp "$work/held.png" "$outdir/x11_window_held_box.png" 2>/dev/null
green=$(count_colour "$plus_w" "$work/held.png" '#00FF00')
((green >= 10)) || fail "the held +W box has $green green label pixels, expected at least 10"
green=$(count_colour "$plus_w" "$work/released.png" '#00FF00')
((green == 0)) || fail "the released +W box still has $green green pixels"
crop "$dly_value" "$work/released.png" "$work/dly_after.png"
changed=$(timeout 10 compare -metric AE "$work/dly_before.png" "$work/dly_after.png" null: 2>&1 | tr -dc '0-9')
[[ -n $changed && $changed -gt 0 ]] || fail "the delay field did not change after holding +W"
kill -0 "$prog_pid" 2>/dev/null || die "the program ended after the click"
echo "held box checked"

# --- Run 1c: motion -----------------------------------------------------------
# The rows of S0 and S1 and the bands of the wave area around them.
s0_band="1000x131+0+66"
s1_band="1000x131+0+196"
differing() {  # pixels that differ between two pictures
    timeout 10 compare -metric AE "$1" "$2" null: 2>&1 | tr -dc '0-9'
}
bands_differ() {  # pixels that differ between S0's and S1's bands of picture $1
    crop "$s0_band" "$1" "$work/band0.png"
    crop "$s1_band" "$1" "$work/band1.png"
    differing "$work/band0.png" "$work/band1.png"
}
send() {  # keys for the program
    timeout 10 xdotool key --delay 20 "$@" || fail "could not send the keys $*"
}
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
wave_area="1000x392+0+0"
# Running: the picture is a standing wave, so two looks a moment apart
# may straddle its largest displacement and hardly differ. Look again for up to
# 2 s until a look differs from the first.
timeout 10 import -window root "$work/moving0.png" || fail "screenshot failed"
crop "$wave_area" "$work/moving0.png" "$work/area0.png"
moved=0
for _ in $(seq 10); do
    sleep 0.2
    timeout 10 import -window root "$work/moving.png" || fail "screenshot failed"
    crop "$wave_area" "$work/moving.png" "$work/area.png"
    n=$(differing "$work/area0.png" "$work/area.png")
    [[ -n $n ]] && ((n > moved)) && moved=$n
    ((moved > 100)) && break
done
((moved > 100)) || fail "the wave area changed in at most $moved pixels in 2 s of running"

# Paused, the window must show exactly the program's own screen. The back end
# writes its screen once it has settled; the cursor, drawn by the back end on
# top, is left out of the comparison.
dump=$LW_SCREEN_DUMP
rm -f "$dump"
send p o  # paused at t = 0
sleep 0.4
for _ in $(seq 30); do [[ -s $dump ]] && break; sleep 0.1; done
timeout 10 import -window root "$work/at_rest.png" || fail "screenshot failed"
if [[ ! -s $dump ]]; then
    fail "the program wrote no picture of its screen while paused"
else
    read -r _ _ shown cx cy < <(sed -n 2p "$dump")
    mask="rectangle 0,0 -1,-1"
    [[ $shown == 1 ]] && mask="rectangle $cx,$cy $((cx + 10)),$((cy + 15))"
    crop "1024x768+0+0" "$work/at_rest.png" "$work/window.png"
    convert "$work/window.png" -fill black -draw "$mask" "$work/window_masked.png"
    convert "$dump" -fill black -draw "$mask" "$work/screen_masked.png"
    exact=$(differing "$work/window_masked.png" "$work/screen_masked.png")
    if [[ $exact == 0 ]]; then
        echo "paused, the window shows exactly the program's screen (cursor at $cx,$cy left out)"
    else
        fail "paused, the window differs from the program's screen in '${exact}' pixels"
    fi
fi
shot="$work/at_rest.png"
[[ $(pixel 100 131) == 255,255,255 ]] || fail "no rest line of S0 on row 131"
[[ $(pixel 100 261) == 255,255,255 ]] || fail "no rest line of S1 on row 261"
same=$(bands_differ "$work/at_rest.png")
[[ -n $same && $same -lt 100 ]] || fail "at rest S1's band differs from S0's in '${same}' pixels"
# Stepping while paused: each p moves t on by one step, the same on every run,
# so the change from t = 0 is known to show; o brings t back to 0.
send p p p p p
sleep 0.4
timeout 10 import -window root "$work/step5.png" || fail "screenshot failed"
send p p p p p
sleep 0.4
timeout 10 import -window root "$work/step10.png" || fail "screenshot failed"
for pics in "at_rest step5" "step5 step10"; do
    read -r a b <<<"$pics"
    crop "$wave_area" "$work/$a.png" "$work/area_a.png"
    crop "$wave_area" "$work/$b.png" "$work/area_b.png"
    n=$(differing "$work/area_a.png" "$work/area_b.png")
    [[ -n $n && $n -gt 100 ]] || fail "five steps from $a changed the wave area in only '${n}' pixels"
done
send o
sleep 0.4
speed_field="90x48+410+406"
crop "$speed_field" "$work/at_rest.png" "$work/speed_before.png"
send --repeat 30 Up
sleep 0.4
timeout 10 import -window root "$work/speeded.png" || fail "screenshot failed"
cp "$work/speeded.png" "$outdir/x11_window_s1_moving.png" 2>/dev/null
apart=$(bands_differ "$work/speeded.png")
[[ -n $apart && $apart -gt 200 ]] || fail "after Up S1's band differs from S0's in only '${apart}' pixels"
crop "$speed_field" "$work/speeded.png" "$work/speed_after.png"
changed=$(differing "$work/speed_before.png" "$work/speed_after.png")
[[ -n $changed && $changed -gt 0 ]] || fail "the speed field did not change after Up"

shot="$work/speeded.png"
[[ $(pixel 714 404) == 0,0,60 ]] || fail "something stands at S2's panel place before T"
[[ $(pixel 100 98) == 0,0,140 ]] || fail "something is drawn on S2's row before T"
send T
sleep 0.4
timeout 10 import -window root "$work/three.png" || fail "screenshot failed"
cp "$work/three.png" "$outdir/x11_window_three_systems.png" 2>/dev/null
shot="$work/three.png"
[[ $(pixel 714 404) == 0,150,150 ]] || fail "no outline of S2's panel at (714, 404) after T"
for row in 98 196 294; do
    [[ $(pixel 100 "$row") == 255,255,255 ]] || fail "no rest line on row $row with three systems"
done
kill -0 "$prog_pid" 2>/dev/null || die "the program ended during the motion keys"
echo "motion checked: the bands of S0 and S1 differ in $same pixels at rest, $apart after Up"

timeout 5 xdotool key Escape || fail "could not send Escape"
sleep 0.5
timeout 5 xdotool key y || fail "could not send y"
expect_clean_exit "Escape, y"

# --- Run 2: closed by the window manager's request ---------------------------
if [[ -z $closer || ! -x $closer ]]; then
    die "no helper to send WM_DELETE_WINDOW (got '${closer}')"
fi
start_program
find_window
sleep 0.5
if ! timeout 5 "$closer" "$win"; then
    fail "sending WM_DELETE_WINDOW to window $win failed"
fi
expect_clean_exit "the request to close its window"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
