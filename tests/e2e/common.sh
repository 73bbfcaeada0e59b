# What the window tests share: their arguments, tools, scratch folder and
# sanitizer settings, bounded stops of what they start, failure reporting, a
# private virtual X server, readings of pictures that cannot be mistaken for
# an error message, and waits on what the program shows.
# Sourced with the test's arguments; needs bash.
#
# After sourcing: prog, outdir (pictures kept next to the program for a person
# to look at, never read back), work (this run's own scratch folder, removed
# at exit), failures; fail, die, show_log, stop, start_xvfb, keep, pixel_of,
# colour_count, colour_rows, differing, check, await, poll, await_exit, fresh_dump,
# await_dump, window_picture, window_part, await_launch_played.

set -u

prog=${1:-}
if [[ -z $prog || ! -x $prog ]]; then
    echo "FAIL: no program to run (got '${prog}')" >&2
    exit 2
fi

require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "FAIL: $tool is not installed" >&2
            exit 2
        fi
    done
}

outdir="$(cd "$(dirname "$prog")" && pwd)/e2e"
mkdir -p "$outdir"
# Everything a run reads back lives here, so runs side by side from one build
# folder never see each other's pictures.
work=$(mktemp -d "${TMPDIR:-/tmp}/lw-e2e.XXXXXX")
xvfb_pid="" wm_pid="" prog_pid=""
failures=0

# The program is built with the sanitizers in test builds. Leak detection stays
# on; the suppressions name only the libraries below SDL that keep memory for
# the life of the process.
e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$e2e_dir/../lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1

stop() {  # pid: TERM, then KILL if it does not go within two seconds
    local pid=$1
    [[ -z $pid ]] && return
    kill "$pid" 2>/dev/null || return
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    # Once it has gone its number is free for any new process on the machine,
    # such as another test's X server: KILL only what is still there.
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# A run that fails leaves its scratch folder (the program's output, the X
# server's log, the pictures) in $LW_E2E_KEEP when that is set.
cleanup() {
    local rc=$?
    stop "$prog_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    if ((rc != 0)) && [[ -n ${LW_E2E_KEEP:-} ]]; then
        cp -r "$work" "$LW_E2E_KEEP" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "interrupted" >&2; exit 3' INT TERM HUP

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

show_log() {
    if [[ -s $work/program.log ]]; then
        echo "--- program output (last 40 lines) ---" >&2
        tail -n 40 "$work/program.log" >&2
        echo "---" >&2
    fi
}

# Fatal: report, show what the program said, and stop here.
die() {
    echo "FAIL: $*" >&2
    show_log
    exit 1
}

# A private virtual X server with one screen of size $1 (WxH); exports DISPLAY
# once the server answers. -displayfd lets the server take the first free
# display itself, which cannot race with another test run picking the same
# number; it writes the number once it accepts connections.
start_xvfb() {
    Xvfb -displayfd 1 -screen 0 "${1}x24" -nolisten tcp >"$work/displayno" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local display=""
    for _ in $(seq 100); do
        if [[ -s $work/displayno ]]; then
            display=$(head -n 1 "$work/displayno" | tr -dc '0-9')
            [[ -n $display ]] && break
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $display ]]; then
        cat "$work/xvfb.log" >&2
        if ! kill -0 "$xvfb_pid" 2>/dev/null; then
            wait "$xvfb_pid"
            local status=$?
            xvfb_pid=""
            die "the virtual X server ended at start with status $status"
        fi
        die "the virtual X server did not start within 10 s"
    fi
    export DISPLAY=":$display"
    local answered=0
    for _ in $(seq 50); do
        if timeout 5 xdpyinfo >/dev/null 2>&1; then answered=1; break; fi
        sleep 0.1
    done
    ((answered)) || die "the virtual X server on $DISPLAY does not answer"
}

# await_exit SECONDS: waits up to SECONDS for the program to end. Sets status
# to its exit status and succeeds, or leaves status empty and fails when it
# still runs.
await_exit() {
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

# --- Pictures -------------------------------------------------------------------
# Keeps a copy of picture $1 as $outdir/$2 for a person to look at. Renamed
# into place, so a run beside this one never finds half a file there.
keep() {
    [[ -s $1 ]] || return 0
    cp "$1" "$outdir/.$2.$$" 2>/dev/null && mv -f "$outdir/.$2.$$" "$outdir/$2"
}

# Every reading below prints a plain whole number (or r,g,b) and succeeds, or
# prints nothing and fails when the picture could not be read; a tool's error
# message is never passed on as a reading.

# The colour of pixel (x, y) of picture $1, as r,g,b.
pixel_of() {
    local out
    out=$(timeout 10 convert "$1" -crop "1x1+$2+$3" +repage -depth 8 \
        -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info: 2>/dev/null) || return 1
    [[ $out =~ ^[0-9]+,[0-9]+,[0-9]+$ ]] || return 1
    echo "$out"
}

# Pixels of colour $3 (#RRGGBB) in the rectangle $2 (WxH+X+Y) of picture $1.
colour_count() {
    local out
    out=$(timeout 10 convert "$1" -crop "$2" +repage -depth 8 -fill black +opaque "$3" -fill white -opaque "$3" \
        -format '%[fx:round(mean*w*h)]' info: 2>/dev/null) || return 1
    [[ $out =~ ^[0-9]+$ ]] || return 1
    echo "$out"
}

# The rows of the pixels of colour $3 in the rectangle $2 of picture $1, as
# "first last" counted from the rectangle's top; "none" when there are none.
colour_rows() {
    local n out
    n=$(colour_count "$1" "$2" "$3") || return 1
    if ((n == 0)); then echo none; return 0; fi
    # That colour white on black, framed in black so that trimming keeps it.
    out=$(timeout 10 convert "$1" -crop "$2" +repage -depth 8 -fill black +opaque "$3" -fill white -opaque "$3" \
        -bordercolor black -border 1 -trim -format '%Y %h' info: 2>/dev/null) || return 1
    [[ $out =~ ^\+?([0-9]+)\ ([0-9]+)$ ]] || return 1
    echo "$((BASH_REMATCH[1] - 1)) $((BASH_REMATCH[1] + BASH_REMATCH[2] - 2))"
}

# Pixels that differ between pictures $1 and $2 of the same size.
differing() {
    local out rc
    out=$(timeout 10 compare -metric AE "$1" "$2" null: 2>&1)
    rc=$?
    ((rc <= 1)) || return 1  # 0 alike, 1 different, anything else an error
    [[ $out =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]] || return 1
    printf '%.0f\n' "$out"
}

# check WHAT VALUE OP LIMIT: VALUE must be a whole number, and VALUE OP LIMIT
# (OP one of -gt -ge -lt -le -eq -ne) must hold; else WHAT fails.
check() {
    local what=$1 value=$2 op=$3 limit=$4
    if [[ ! $value =~ ^[0-9]+$ ]]; then
        fail "$what: nothing could be read ('$value')"
        return 1
    fi
    if ! [ "$value" "$op" "$limit" ]; then
        fail "$what: $value, expected $op $limit"
        return 1
    fi
    return 0
}

# --- Waiting on what the program shows ---------------------------------------
# await SECONDS WHAT COMMAND...: runs COMMAND until it succeeds or the time is
# up. COMMAND looks at the program's screen afresh each time and prints what
# it saw when it does not succeed; WHAT and that fail the test on time-out.
# No wait assumes a speed: a slow machine only takes longer.
wait_limit=${LW_E2E_WAIT:-90}
await() {
    local limit=$1 what=$2
    shift 2
    poll "$limit" "$@" && return 0
    if [[ -n ${prog_pid:-} ]] && ! kill -0 "$prog_pid" 2>/dev/null; then
        fail "$what: the program ended ($seen)"
        show_log
    else
        fail "$what (still, after $limit s: $seen)"
    fi
    return 1
}
# poll SECONDS COMMAND...: the same without failing; what COMMAND saw last is
# in $seen.
poll() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    while :; do
        seen=$("$@") && return 0
        ((SECONDS >= deadline)) && return 1
        [[ -n ${prog_pid:-} ]] && ! kill -0 "$prog_pid" 2>/dev/null && return 1
        sleep 0.1
    done
}

# The back end writes its screen (without the cursor) to $LW_SCREEN_DUMP each
# time it settles: at the first present that finds nothing changed after one
# that did. A moving wave never settles; a dialog or a paused show does.
# fresh_dump forgets the last one before an action, so that what is read
# afterwards was written after the action began.
fresh_dump() { rm -f "$LW_SCREEN_DUMP"; }

# await_dump WHAT COMMAND...: waits until a picture of the settled screen
# exists and COMMAND, given its name, succeeds on it. The picture is copied
# first, so COMMAND reads one picture even if a newer one arrives meanwhile.
await_dump() {
    local what=$1
    shift
    await "$wait_limit" "$what" dump_meets "$@"
}
dump_meets() {
    [[ -s $LW_SCREEN_DUMP ]] || { echo "no settled screen yet"; return 1; }
    cp "$LW_SCREEN_DUMP" "$work/dump.ppm" 2>/dev/null || { echo "no settled screen yet"; return 1; }
    "$@" "$work/dump.ppm"
}

# A picture of the whole X screen in $1.
screenshot() { timeout 20 import -window root "$1" 2>/dev/null && [[ -s $1 ]]; }

# --- The program's window -----------------------------------------------------
# win_x, win_y: where the picture's top left stands on the X screen; win_scale:
# its enlargement. Set by the test once it has found the window.
win_x=0 win_y=0 win_scale=1

# Picture $1: the window as the program drew it, at the program's own size
# ($2, default 1024x768), so that places are the program's own coordinates.
window_picture() {
    local size=${2:-1024x768} s=$win_scale
    local w=${size%x*} h=${size#*x}
    screenshot "$work/root.png" || return 1
    if ((s == 1)); then
        timeout 10 convert "$work/root.png" -crop "${w}x${h}+${win_x}+${win_y}" +repage "$1" 2>/dev/null
    else
        timeout 10 convert "$work/root.png" -crop "$((w * s))x$((h * s))+${win_x}+${win_y}" +repage \
            -sample "${w}x${h}!" "$1" 2>/dev/null
    fi
}

# Picture $2: part $1 (WxH+X+Y, the program's coordinates) of the window,
# whose whole picture is left in $3 (default part.png of the scratch folder);
# says why and fails when there is no picture.
window_part() {
    local whole=${3:-$work/part.png}
    window_picture "$whole" && timeout 10 convert "$whole" -crop "$1" +repage "$2" ||
        { echo "no picture of the window"; return 1; }
}

# Whether window picture $1 shows the end of the launch script that follows
# the automatic show: the "Automatic show" line gone from the plot panel, the
# third system's panel there, and the move box lit instead of the pause box
# (the script pauses with its first key and moves on with its last, so this
# holds neither before it nor while it plays). Says what it saw otherwise.
launch_played() {
    local red move pause s2
    red=$(colour_count "$1" "160x110+712+505" '#FF0000') || red="?"
    move=$(pixel_of "$1" 530 537) || move="?"
    pause=$(pixel_of "$1" 530 515) || pause="?"
    s2=$(pixel_of "$1" 714 404) || s2="?"
    [[ $red == 0 && $move == 128,128,128 && $pause == 0,0,140 && $s2 == 0,150,150 ]] && return 0
    echo "red caption pixels $red, move box $move, pause box $pause, S2 panel outline $s2"
    return 1
}
launch_played_now() {
    window_picture "$work/launch.png" || { echo "no picture of the window"; return 1; }
    launch_played "$work/launch.png"
}

# await_launch_played: the launch script has played out; the keys are the user's.
await_launch_played() { await "$wait_limit" "the launch script did not play out" launch_played_now; }
