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
# Every wait is bounded, and waits on what the program shows (its settled
# screen, or the window), never on a fixed time. The screenshots are kept next
# to the program for a person to look at.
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
    elif ((ms > 8000)); then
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
    win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
    if [[ -z $win ]]; then
        kill -0 "$prog_pid" 2>/dev/null || die "the program ended before showing a window"
        echo "windows on the display:" >&2
        timeout 5 xwininfo -root -children >&2 2>/dev/null
        die "no visible window of the program (pid $prog_pid) within 30 s"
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


# The program must end, with status 0, after what was done ($1). A busy
# machine may take a while to tear down the sanitizers; 30 s bounds it.
expect_clean_exit() {
    if ! await_exit 30; then
        die "the program is still running 30 s after $1"
    fi
    if [[ $status != 0 ]]; then
        show_log
        fail "after $1 the program ended with status $status, expected 0"
    else
        echo "$1: ended with status 0"
    fi
}

# The colour of pixel (x, y) of the program's picture $shot, as "r,g,b".
pixel() { pixel_of "$shot" "$1" "$2" || echo "unreadable"; }

# Pixels of colour $3 in the rectangle $1 (WxH+X+Y) of the program's picture $2.
count_colour() { colour_count "$2" "$1" "$3" || echo "unreadable"; }

# Checks the pixels listed on standard input ("what x y r,g,b") in $shot;
# prints one line per wrong one, nothing if all are right.
wrong_pixels() {
    local what x y want got
    while read -r what x y want; do
        got=$(pixel "$x" "$y")
        [[ $got == "$want" ]] || echo "$what pixel ($x, $y) is ($got), expected ($want)"
    done
}

# Checks the picture in $shot; prints one line per wrong thing, nothing if right.
# These pixels do not depend on what the automatic show has done so far.
check_picture() {
    wrong_pixels <<'EOF'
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
    grey=$(count_colour "161x13+0+392" "$shot" '#808080')
    if [[ ! $grey =~ ^[0-9]+$ ]] || ((grey < 50)); then
        echo "title band (0..160, 392..404) has $grey pixels of (128,128,128), expected at least 50"
    fi
}
# Looks at the window until check $1 prints nothing (the picture is in $shot).
looks_right() {
    local problems
    window_picture "$shot" || { echo "no picture of the window"; return 1; }
    problems=$("$1")
    [[ -z $problems ]] && return 0
    echo "$problems" | tr '\n' ';'
    return 1
}

# Red pixels of the function plot panel: its "Automatic show" line.
plot_panel_red() { count_colour "160x110+712+505" "$1" '#FF0000'; }

# Pixels that differ between two pictures, or "unreadable".
differ() { differing "$1" "$2" || echo "unreadable"; }
# The wave area, or another rectangle $3, of picture $1 into $2.
crop() { timeout 10 convert "$1" -crop "${3:-1000x392+0+0}" +repage "$2"; }

# --- Run 1: the automatic show, stopped; the user's keys; Escape and "y" -------
shot="$work/shot.png"
start_program
find_window

# The window may be mapped before its first frame is drawn: look again until
# the picture is right.
await "$wait_limit" "the first picture is wrong" looks_right check_picture && echo "first picture is right"
keep "$shot" x11_window_first_picture.png

# The program starts into its automatic show: "Automatic show" in red in the
# plot panel, and the show's keys change the picture.
check "red pixels of the plot panel's caption while the automatic show runs" "$(plot_panel_red "$shot")" -ge 100
cp "$shot" "$work/show_start.png"
show_changes() {
    local n
    window_picture "$work/show_later.png" || { echo "no picture of the window"; return 1; }
    n=$(differ "$work/show_start.png" "$work/show_later.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n > 1000)) && return 0
    echo "the automatic show changed $n pixels"
    return 1
}
await "$wait_limit" "the automatic show does not change the picture" show_changes
keep "$work/show_later.png" x11_window_automatic_show.png

# A key stops it; the launch script then leaves show 2/7 with the third
# system (its panel right of S1's), and the caption is gone.
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
timeout 5 xdotool key space || fail "could not send a key"
await_launch_played
keep "$work/launch.png" x11_window_after_launch.png

# i resets the systems and takes the third one away: two systems at rest, S1
# at v = 0, wave 1 lit; from here on the keys are the user's. The waves
# still move, so the window is looked at until it shows all of it.
send() {  # keys for the program
    timeout 10 xdotool key --delay 20 "$@" || fail "could not send the keys $*"
}
after_reset() {
    wrong_pixels <<'EOF'
wave-area 500 40 0,0,140
wave-area 10 380 0,0,140
lit-wave-box-1-background 2 460 120,100,100
unlit-wave-box-0-background 2 452 0,50,20
unlit-wave-box-3-background 104 452 0,50,20
no-S2-panel 714 404 0,0,60
EOF
}
send i
shot="$work/reset.png"
await "$wait_limit" "after the launch script and i" looks_right after_reset
echo "automatic show stopped, launch script played"

# --- Run 1b: a held box ------------------------------------------------------
plus_w="23x19+512+460"     # the +W box, outline included
dly_value="32x16+570+473"  # the delay value after "dly="
crop "$shot" "$work/dly_before.png" "$dly_value"
green_in_plus_w() {  # the +W box's label lit green (at least $1 pixels), or not lit ($1 = 0)
    local n
    window_picture "$shot" || { echo "no picture of the window"; return 1; }
    n=$(count_colour "$plus_w" "$shot" '#00FF00')
    [[ $n =~ ^[0-9]+$ ]] && { (($1 == 0 && n == 0)) || (($1 > 0 && n >= $1)); } && return 0
    echo "$n green pixels in the +W box"
    return 1
}
timeout 5 xdotool mousemove "$((win_x + 523))" "$((win_y + 469))" || fail "could not move the pointer"
timeout 5 xdotool mousedown 1 || fail "could not press the left button"
shot="$work/held.png"
await "$wait_limit" "the held +W box is not lit" green_in_plus_w 10
keep "$shot" x11_window_held_box.png
timeout 5 xdotool mouseup 1 || fail "could not release the left button"
shot="$work/released.png"
await "$wait_limit" "the released +W box stays lit" green_in_plus_w 0
crop "$shot" "$work/dly_after.png" "$dly_value"
check "pixels of the delay field changed by holding +W" "$(differ "$work/dly_before.png" "$work/dly_after.png")" -gt 0
kill -0 "$prog_pid" 2>/dev/null || die "the program ended after the click"
echo "held box checked"

# --- Run 1c: motion -----------------------------------------------------------
# The rows of S0 and S1 and the bands of the wave area around them.
s0_band="1000x131+0+66"
s1_band="1000x131+0+196"
bands_differ() {  # pixels that differ between S0's and S1's bands of picture $1
    crop "$1" "$work/band0.png" "$s0_band" && crop "$1" "$work/band1.png" "$s1_band" || { echo unreadable; return; }
    differ "$work/band0.png" "$work/band1.png"
}
timeout 5 xdotool windowfocus --sync "$win" || fail "could not give the window the keyboard focus"
# Running: the picture is a standing wave, so two looks a moment apart
# may straddle its largest displacement and hardly differ. Look again until a
# look differs from the first.
window_picture "$work/moving0.png" || fail "no picture of the window"
crop "$work/moving0.png" "$work/area0.png"
area_moved() {
    local n
    window_picture "$work/moving.png" && crop "$work/moving.png" "$work/area.png" ||
        { echo "no picture of the window"; return 1; }
    n=$(differ "$work/area0.png" "$work/area.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n > 100)) && return 0
    echo "the wave area changed in $n pixels"
    return 1
}
await "$wait_limit" "the wave area does not move while running" area_moved

# Paused at t = 0 (p, o), the screen settles and the back end writes it. The
# pause box is lit, S0 and S1 (at v = 0) look alike, and the window shows
# exactly the program's screen; the cursor, drawn by the back end on top, is
# left out of that comparison.
paused_at_rest() {
    shot=$1
    local wrong same
    wrong=$(wrong_pixels <<'EOF'
lit-pause-box 530 515 128,128,128
S0-rest-line 100 131 255,255,255
S1-rest-line 100 261 255,255,255
EOF
)
    same=$(bands_differ "$1")
    [[ -z $wrong && $same =~ ^[0-9]+$ ]] && ((same < 100)) && return 0
    echo "$wrong S1's band differs from S0's in $same pixels" | tr '\n' ' '
    return 1
}
window_is_screen() {  # the window now against the latest settled screen, cursor masked
    local shown cx cy mask exact
    dump_meets true || { echo "no settled screen"; return 1; }
    window_picture "$work/at_rest_window.png" || { echo "no picture of the window"; return 1; }
    read -r _ _ shown cx cy < <(sed -n 2p "$work/dump.ppm")
    mask="rectangle 0,0 -1,-1"
    [[ $shown == 1 ]] && mask="rectangle $cx,$cy $((cx + 10)),$((cy + 15))"
    timeout 10 convert "$work/at_rest_window.png" -fill black -draw "$mask" "$work/window_masked.png" &&
        timeout 10 convert "$work/dump.ppm" -fill black -draw "$mask" "$work/screen_masked.png" ||
        { echo "could not mask the cursor"; return 1; }
    exact=$(differ "$work/window_masked.png" "$work/screen_masked.png")
    [[ $exact == 0 ]] && { echo "cursor at $cx,$cy left out"; return 0; }
    echo "the window differs from the program's screen in $exact pixels"
    return 1
}
fresh_dump
send p o
await_dump "paused at t = 0" paused_at_rest && cp "$work/dump.ppm" "$work/at_rest.ppm"
await "$wait_limit" "paused, the window does not show the program's screen" window_is_screen &&
    echo "paused, the window shows exactly the program's screen ($(window_is_screen))"
same=$(bands_differ "$work/at_rest.ppm")

# Stepping while paused: each p moves t on by one step, the same on every run,
# so the change from t = 0 is known to show; o brings t back to 0.
area_changed_from() {  # the wave area of settled screen $2 differs from that of $1
    local n
    crop "$1" "$work/area_a.png" && crop "$2" "$work/area_b.png" || { echo "unreadable"; return 1; }
    n=$(differ "$work/area_a.png" "$work/area_b.png")
    [[ $n =~ ^[0-9]+$ ]] && ((n > 100)) && return 0
    echo "the wave area changed in $n pixels"
    return 1
}
fresh_dump
send p p p p p
await_dump "five steps from t = 0 do not move the waves" area_changed_from "$work/at_rest.ppm" &&
    cp "$work/dump.ppm" "$work/step5.ppm"
fresh_dump
send p p p p p
await_dump "five more steps do not move the waves" area_changed_from "$work/step5.ppm"

# Up speeds S1 up: its band and its speed field change.
speed_field="90x48+410+406"
crop "$work/at_rest.ppm" "$work/speed_before.png" "$speed_field"
speeded() {
    local apart changed
    apart=$(bands_differ "$1")
    crop "$1" "$work/speed_after.png" "$speed_field"
    changed=$(differ "$work/speed_before.png" "$work/speed_after.png")
    [[ $apart =~ ^[0-9]+$ && $changed =~ ^[0-9]+$ ]] && ((apart > 200 && changed > 0)) && return 0
    echo "S1's band differs from S0's in $apart pixels, the speed field changed in $changed"
    return 1
}
fresh_dump
send o
send --repeat 30 Up
await_dump "Up does not set S1 in motion" speeded && {
    apart=$(bands_differ "$work/dump.ppm")
    timeout 10 convert "$work/dump.ppm" "$work/speeded.png" && keep "$work/speeded.png" x11_window_s1_moving.png
    shot="$work/speeded.png"
    [[ $(pixel 714 404) == 0,0,60 ]] || fail "something stands at S2's panel place before T"
    [[ $(pixel 100 98) == 0,0,140 ]] || fail "something is drawn on S2's row before T"
}

three_systems() {
    shot=$1
    local wrong
    wrong=$(wrong_pixels <<'EOF'
S2-panel-outline 714 404 0,150,150
S2-rest-line 100 98 255,255,255
S1-rest-line 100 196 255,255,255
S0-rest-line 100 294 255,255,255
EOF
)
    [[ -z $wrong ]] && return 0
    echo "$wrong" | tr '\n' ';'
    return 1
}
fresh_dump
send T
await_dump "T does not bring the third system" three_systems &&
    timeout 10 convert "$work/dump.ppm" "$work/three.png" && keep "$work/three.png" x11_window_three_systems.png
kill -0 "$prog_pid" 2>/dev/null || die "the program ended during the motion keys"
echo "motion checked: the bands of S0 and S1 differ in $same pixels at rest, ${apart:-?} after Up"

# Escape asks "Exit ? (y/n)" in white on black at the top left.
exit_asked() {
    local n
    n=$(colour_count "$1" "104x16+0+0" '#FFFFFF') || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 50)) && return 0
    echo "$n white pixels of the question"
    return 1
}
fresh_dump
timeout 5 xdotool key Escape || fail "could not send Escape"
await_dump "Escape does not ask whether to leave" exit_asked
timeout 5 xdotool key y || fail "could not send y"
expect_clean_exit "Escape, y"

# --- Run 2: closed by the window manager's request ---------------------------
if [[ -z $closer || ! -x $closer ]]; then
    die "no helper to send WM_DELETE_WINDOW (got '${closer}')"
fi
start_program
find_window
if ! timeout 5 "$closer" "$win"; then
    fail "sending WM_DELETE_WINDOW to window $win failed"
fi
expect_clean_exit "the request to close its window"

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "PASS"
