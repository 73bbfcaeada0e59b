#!/usr/bin/env bash
# The construction dialog in the real window, on a private virtual X server,
# driven with xdotool as a user would:
#   1. a key (which stops the automatic show where there is one), then f: the
#      dialog's panel and the empty grid, the source boxes outlined in orange;
#   2. a click on the draw box, the left button held while the mouse goes up
#      and down until the drawing on the grid is long and high enough,
#      released, a key to end: the drawn profile on the grid and the work half
#      of the panel outlined;
#   3. Ok, then Exit in the choice of a profile along the string: the dialog
#      closes and the new wave moves in the wave area;
#   4. slot 5 chosen, f, the pick-up of the marked wave, Ok and Exit: the
#      wave box of slot 5 changes;
#   5. by the keyboard alone: slot 8 chosen, f, p (the pick-up), s (a smoothing
#      pass), Esc: the dialog closes and the wave box of slot 8 changes;
#   6. f again, and the window asked to close while the dialog runs: status 0.
# Every step waits on what the program shows (its settled screen, or the
# window while the waves move), never on a fixed time: the drawing takes one
# column per step of the program's clock, however fast that runs. Pictures of
# each phase are kept next to the program, in e2e/.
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
win=$(timeout 30 xdotool search --sync --onlyvisible --pid "$prog_pid" 2>/dev/null | head -n 1)
[[ -n $win ]] || die "no visible window of the program within 30 s"
eval "$(timeout 5 xdotool getwindowgeometry --shell "$win" | grep -E '^(X|Y)=[0-9-]+$')"
win_x=$X
win_y=$Y
echo "window $win at ($win_x, $win_y)"
timeout 5 xdotool windowfocus --sync "$win" || fail "could not focus the window"

alive() { kill -0 "$prog_pid" 2>/dev/null || die "the program ended $1"; }
send() { timeout 10 xdotool key --delay 30 "$@" || fail "could not send the keys $*"; }
move() { timeout 5 xdotool mousemove "$((win_x + $1))" "$((win_y + $2))" || fail "could not move the pointer"; }
click() {  # window x y: press and release there
    move "$1" "$2"
    timeout 5 xdotool mousedown 1 && timeout 5 xdotool mouseup 1 || fail "could not click at $1,$2"
}
shoot() {  # name: the settled screen just read, for a person to look at
    timeout 10 convert "$work/dump.ppm" "$work/shot.png" 2>/dev/null && keep "$work/shot.png" "construct_$1.png"
}

# Places in screen mode 3: the dialog's panel at (408, 404), 305 x 155; the
# grid x 250..750, rows 121..271, its axis on row 196.
orange=255,200,0
grid="501x151+250+121"
draw_box="421 489"; exit_box="421 467"; pickup_box="421 517"; ok_box="573 517"
wave_area="1000x392+0+0"
box5="99x49+103+509"
box8="99x49+205+509"

# What the settled screen shows in each phase; each says what it saw otherwise.
dialog_open() {  # the source boxes outlined, the empty grid drawn
    local outline grid_corner
    outline=$(pixel_of "$1" 408 470) || outline="?"
    grid_corner=$(pixel_of "$1" 250 121) || grid_corner="?"
    [[ $outline == "$orange" && $grid_corner == 140,100,40 ]] && return 0
    echo "source outline $outline, grid corner $grid_corner"
    return 1
}
drawing_ready() {  # "Hit a key, or click right button to end" above the grid
    local n
    n=$(colour_count "$1" "400x16+300+0" '#808080') || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 200)) && return 0
    echo "$n grey pixels of the drawing's prompt"
    return 1
}
# Long enough (over 60 columns) and high enough (over 30 rows) a drawing.
drawn_enough() {
    local n rows
    n=$(colour_count "$1" "$grid" '#FFFFFF') || n="?"
    rows=$(colour_rows "$1" "$grid" '#FFFFFF') || rows="?"
    if [[ $n =~ ^[0-9]+$ && $rows =~ ^([0-9]+)\ ([0-9]+)$ ]]; then
        ((n > 60 && BASH_REMATCH[2] - BASH_REMATCH[1] > 30)) && return 0
    fi
    echo "$n drawn pixels on the grid, rows $rows"
    return 1
}
work_phase() {  # the work half of the panel outlined
    local outline
    outline=$(pixel_of "$1" 560 450) || outline="?"
    [[ $outline == "$orange" ]] && return 0
    echo "work half outline $outline"
    return 1
}
picked_up() {  # the marked wave drawn on the grid
    local n
    n=$(colour_count "$1" "$grid" '#FFFFFF') || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 40)) && return 0
    echo "$n pixels of a wave on the grid"
    return 1
}
# Changed from the settled screen kept in $before: the last action has shown.
before="$work/before.ppm"
changed_screen() {
    local n
    n=$(differing "$before" "$1") || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 0)) && return 0
    echo "the screen is as before ($n pixels differ)"
    return 1
}
remember_screen() { cp "$work/dump.ppm" "$before"; }
# The wave area of two looks at the window a moment apart differs: it moves.
area_moves() {
    local n
    window_part "$wave_area" "$work/area_a.png" "$work/a.png" || return 1
    sleep 0.3
    window_part "$wave_area" "$work/area_b.png" "$work/b.png" || return 1
    n=$(differing "$work/area_a.png" "$work/area_b.png") || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 100)) && return 0
    echo "the wave area changed in $n pixels"
    return 1
}

# --- 1. Stop the automatic show, open the dialog --------------------------------
send r
await_launch_played
alive "after the first key"
fresh_dump
send f
await_dump "the dialog did not open on f" dialog_open && shoot 1_source

# --- 2. Draw ---------------------------------------------------------------------
fresh_dump
click $draw_box
await_dump "the drawing did not begin after a click on the draw box" drawing_ready && shoot 2_drawing_ready
move 250 196
timeout 5 xdotool mousedown 1 || fail "could not press the left button"
# Up and down by 60 rows while the program takes a sample a column at its own
# pace, until the settled screen shows enough of a drawing.
deadline=$((SECONDS + wait_limit))
dy=-6
until dump_meets drawn_enough >/dev/null; do
    if ((SECONDS >= deadline)); then
        fail "the drawing did not grow while the button was held: $(dump_meets drawn_enough)"
        break
    fi
    alive "while drawing"
    for _ in $(seq 10); do timeout 5 xdotool mousemove_relative -- 0 "$dy"; done
    dy=$((-dy))
done
timeout 5 xdotool mouseup 1
send q
await_dump "no work phase after the drawing" work_phase && {
    shoot 4_work
    drawn=$(colour_count "$work/dump.ppm" "$grid" '#FFFFFF') || drawn=""
    echo "drawn: $drawn white pixels on the grid"
    check "pixels of the drawn profile on the grid" "$drawn" -gt 40
    read -r lo hi < <(colour_rows "$work/dump.ppm" "$grid" '#FFFFFF')
    echo "the drawing goes from row $((121 + ${lo:-0})) to row $((121 + ${hi:-0}))"
    [[ $lo =~ ^[0-9]+$ && $hi =~ ^[0-9]+$ ]] && ((hi - lo > 30)) ||
        fail "the drawing spans rows ${lo:-?}..${hi:-?}: the pointer's ups and downs did not reach it"
}
alive "after the drawing"

# --- 3. Accept; the new wave moves --------------------------------------------------
remember_screen
fresh_dump
click $ok_box
await_dump "nothing changed after Ok" changed_screen
click $exit_box
await "$wait_limit" "the new wave does not move after Exit" area_moves
keep "$work/a.png" construct_5_animating_a.png
keep "$work/b.png" construct_6_animating_b.png
alive "after accepting"

# --- 4. A pick-up into slot 5 -------------------------------------------------------
timeout 10 convert "$work/b.png" -crop "$box5" +repage "$work/box5_before.png" || fail "could not crop box 5"
fresh_dump
send 5 f
await_dump "the dialog did not open on f for slot 5" dialog_open
fresh_dump
click $pickup_box
await_dump "the picked-up wave is not on the grid" picked_up && {
    shoot 7_picked_up
    echo "picked up: $(colour_count "$work/dump.ppm" "$grid" '#FFFFFF') white pixels on the grid"
}
remember_screen
fresh_dump
click $ok_box
await_dump "nothing changed after Ok" changed_screen
click $exit_box
box5_changed() {
    local n
    window_part "$box5" "$work/box5_after.png" "$work/slot5.png" || return 1
    n=$(differing "$work/box5_before.png" "$work/box5_after.png") || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 20)) && return 0
    echo "box 5 differs in $n pixels"
    return 1
}
await "$wait_limit" "wave box 5 did not change after the pick-up" box5_changed
keep "$work/slot5.png" construct_8_slot5.png
alive "after the pick-up"

# --- 5. The dialog by the keyboard ---------------------------------------------------
timeout 10 convert "$work/slot5.png" -crop "$box8" +repage "$work/box8_before.png" || fail "could not crop box 8"
fresh_dump
send 8 f
await_dump "the dialog did not open on f for slot 8" dialog_open
fresh_dump
send p
await_dump "the key p did not pick up the marked wave" picked_up && shoot 9_picked_up_by_key
remember_screen
fresh_dump
send s
await_dump "nothing changed after the key s" changed_screen
send Escape
box8_changed() {
    local n
    window_part "$box8" "$work/box8_after.png" "$work/slot8.png" || return 1
    n=$(differing "$work/box8_before.png" "$work/box8_after.png") || n="?"
    [[ $n =~ ^[0-9]+$ ]] && ((n > 20)) && return 0
    echo "box 8 differs in $n pixels"
    return 1
}
await "$wait_limit" "wave box 8 did not change after Esc ended the dialog" box8_changed
keep "$work/slot8.png" construct_10_slot8.png
# The dialog's panel gone with it: no orange outline where the source one was.
outline=$(pixel_of "$work/slot8.png" 408 470) || outline="?"
[[ $outline != "$orange" && $outline != "?" ]] || fail "the dialog's outline is still there after Esc ($outline)"
alive "after the dialog by the keyboard"

# --- 6. Close the window during the dialog -------------------------------------------
fresh_dump
send f
await_dump "the dialog did not open on f before closing" dialog_open
[[ -n $closer && -x $closer ]] || die "no helper to ask the window to close"
timeout 5 "$closer" "$win" || fail "could not ask the window to close"
if ! await_exit 30; then
    fail "the program still runs 30 s after its window was asked to close during the dialog"
else
    [[ $status == 0 ]] || { show_log; fail "closed during the dialog, the program ended with status $status"; }
    echo "closed during the dialog: status $status"
fi
grep -q Sanitizer "$work/program.log" && { show_log; fail "the sanitizers reported something"; }

((failures == 0)) || exit 1
echo "PASS"
