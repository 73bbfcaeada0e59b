# What the window tests share: their arguments, tools, scratch folder and
# sanitizer settings, bounded stops of what they start, failure reporting, and
# a private virtual X server. Sourced with the test's arguments; needs bash.
#
# After sourcing: prog, outdir (pictures kept next to the program), work
# (removed at exit), failures; fail, die, show_log, stop, start_xvfb.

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
work=$(mktemp -d)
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
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

cleanup() {
    stop "$prog_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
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
