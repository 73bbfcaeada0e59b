#!/usr/bin/env bash
# The construction dialog in the real window, on a private virtual X server,
# driven with xdotool as a user would:
#   1. a key (which stops the automatic show where there is one), then f: the
#      dialog's panel and the empty grid, the source boxes outlined in orange;
#   2. a click on the draw box, the left button held while the mouse goes up
#      and down, released, a key to end: the drawn profile on the grid and
#      the work half of the panel outlined;
#   3. Ok, then Exit in the choice of a profile along the string: the dialog
#      closes and the new wave moves in the wave area;
#   4. slot 5 chosen, f, the pick-up of the marked wave, Ok and Exit: the
#      wave box of slot 5 changes;
#   5. f again, and the window asked to close while the dialog runs: status 0.
# Pictures of each phase are kept next to the program, in e2e/.
#
# Usage: construct_dialog_test.sh PROGRAM CLOSE_WINDOW_HELPER

closer=${2:-}
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
require_tools Xvfb xdpyinfo xdotool import convert compare timeout
# The back end writes its screen here each time it settles, as the dialog's
# screen does between clicks.
export LW_SCREEN_DUMP="$work/screen.ppm"

# --- The X server and the program ---------------------------------------------
start_xvfb 1280x1024

"$prog" >"$work/program.log" 2>&1 &
prog_pid=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
[[ -n $win ]] || die "no visible window of the program within 10 s"
eval "$(timeout 5 xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=[0-9-]+$')"
win_x=$X
win_y=$Y
echo "window $win at ($win_x, $win_y)"
timeout 5 xdotool windowfocus --sync "$win" || fail "could not focus the window"
sleep 1

alive() { kill -0 "$prog_pid" 2>/dev/null || die "the program ended $1"; }
# Each action first forgets the last picture of the settled screen.
send() { rm -f "$LW_SCREEN_DUMP"; timeout 10 xdotool key --delay 30 "$@" || fail "could not send the keys $*"; }
move() { timeout 5 xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" || fail "could not move the pointer"; }
click() {  # window x y: press and release there
    rm -f "$LW_SCREEN_DUMP"
    move "$1" "$2"
    sleep 0.15
    timeout 5 xdotool mousedown 1 && sleep 0.1 && timeout 5 xdotool mouseup 1 || fail "could not click at $1,$2"
    sleep 0.3
}
shoot() {  # name: a picture of the whole display for a person to look at
    timeout 10 import -window root "$outdir/construct_$1.png" || fail "screenshot $1 failed"
}
# Waits until the program's screen has settled after the last action; the
# picture is in $dump.
dump=$LW_SCREEN_DUMP
settled() {
    for _ in $(seq 50); do [[ -s $dump ]] && return 0; sleep 0.1; done
    fail "the screen did not settle ($1)"
    return 1
}
pixel() {  # x y of the program's screen, as r,g,b
    local hex
    hex=$(timeout 10 convert "$dump" -crop "1x1+$1+$2" +repage -depth 8 txt:- | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)
    [[ -n $hex ]] && printf '%d,%d,%d' "0x${hex:1:2}" "0x${hex:3:2}" "0x${hex:5:2}"
}
count_colour() {  # geometry colour: pixels of that colour in the rectangle of the screen
    timeout 10 convert "$dump" -crop "$1" +repage -depth 8 txt:- | grep -ci "$2"
}
differing() { timeout 10 compare -metric AE "$1" "$2" null: 2>&1 | tr -dc '0-9'; }
window_crop() {  # geometry picture out: a rectangle of the window in a screenshot
    local size=${1%%+*} rest=${1#*+}
    timeout 10 convert "$2" -crop "${size}+$((win_x + ${rest%%+*}))+$((win_y + ${rest#*+}))" +repage "$3"
}

# Places in screen mode 3: the dialog's panel at (408, 404), 305 x 155; the
# grid x 250..750, rows 121..271, its axis on row 196.
orange=255,200,0
grid="501x151+250+121"
draw_box="421 489"; exit_box="421 467"; pickup_box="421 517"; ok_box="573 517"

# --- 1. Stop the automatic show, open the dialog --------------------------------
send r
sleep 3  # the launch script that follows the stop plays one key per frame
alive "after the first key"
send f
settled "after f" && {
    shoot 1_source
    [[ $(pixel 408 470) == "$orange" ]] || fail "no orange outline around the source boxes (got $(pixel 408 470))"
    [[ $(pixel 250 121) == 140,100,40 ]] || fail "no drawing grid (got $(pixel 250 121))"
}

# --- 2. Draw ---------------------------------------------------------------------
click $draw_box
settled "after the draw box" && shoot 2_drawing_ready
move 250 196
sleep 0.2
timeout 5 xdotool mousedown 1 || fail "could not press the left button"
for i in $(seq 80); do
    dy=6
    (( (i / 10) % 2 == 0 )) && dy=-6
    timeout 5 xdotool mousemove_relative -- 0 "$dy"
    sleep 0.02
done
timeout 5 xdotool mouseup 1
shoot 3_drawn
send q
settled "after the drawing" && {
    shoot 4_work
    [[ $(pixel 560 450) == "$orange" ]] || fail "no orange outline around the work half (got $(pixel 560 450))"
    drawn=$(count_colour "$grid" '#FFFFFF')
    echo "drawn: $drawn white pixels on the grid"
    ((drawn > 40)) || fail "only $drawn pixels of a drawn profile on the grid"
    read -r lo hi < <(timeout 10 convert "$dump" -crop "$grid" +repage -depth 8 txt:- | grep -i '#FFFFFF' |
        sed 's/^[0-9]*,\([0-9]*\):.*/\1/' | sort -n | sed -n '1p;$p' | tr '\n' ' ')
    echo "the drawing goes from row $((121 + ${lo:-0})) to row $((121 + ${hi:-0}))"
    (( ${hi:-0} - ${lo:-0} > 30 )) || fail "the drawing spans rows ${lo:-?}..${hi:-?}: the pointer's ups and downs did not reach it"
}
alive "after the drawing"

# --- 3. Accept; the new wave moves --------------------------------------------------
click $ok_box
click $exit_box
sleep 0.5
shoot 5_animating_a
sleep 0.6
shoot 6_animating_b
window_crop "1000x392+0+0" "$outdir/construct_5_animating_a.png" "$work/a.png"
window_crop "1000x392+0+0" "$outdir/construct_6_animating_b.png" "$work/b.png"
moved=$(differing "$work/a.png" "$work/b.png")
echo "the wave area changed in $moved pixels in 0.6 s"
[[ -n $moved && $moved -gt 100 ]] || fail "the new wave does not move (changed pixels: '$moved')"
alive "after accepting"

# --- 4. A pick-up into slot 5 -------------------------------------------------------
window_crop "99x49+103+509" "$outdir/construct_6_animating_b.png" "$work/box5_before.png"
send 5
sleep 0.5
send f
settled "after f for slot 5"
click $pickup_box
settled "after the pick-up" && {
    shoot 7_picked_up
    picked=$(count_colour "$grid" '#FFFFFF')
    echo "picked up: $picked white pixels on the grid"
    ((picked > 40)) || fail "the picked-up wave is not on the grid ($picked pixels)"
}
click $ok_box
click $exit_box
sleep 0.5
shoot 8_slot5
window_crop "99x49+103+509" "$outdir/construct_8_slot5.png" "$work/box5_after.png"
changed=$(differing "$work/box5_before.png" "$work/box5_after.png")
[[ -n $changed && $changed -gt 20 ]] || fail "wave box 5 did not change after the pick-up ('$changed')"
alive "after the pick-up"

# --- 5. Close the window during the dialog -------------------------------------------
send f
settled "after f, before closing"
[[ -n $closer && -x $closer ]] || die "no helper to ask the window to close"
timeout 5 "$closer" "$win" || fail "could not ask the window to close"
for _ in $(seq 50); do kill -0 "$prog_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$prog_pid" 2>/dev/null; then
    fail "the program still runs 5 s after its window was asked to close during the dialog"
else
    wait "$prog_pid"
    status=$?
    prog_pid=""
    [[ $status == 0 ]] || { show_log; fail "closed during the dialog, the program ended with status $status"; }
    echo "closed during the dialog: status $status"
fi
grep -q Sanitizer "$work/program.log" && { show_log; fail "the sanitizers reported something"; }

((failures == 0)) || exit 1
echo "PASS"
