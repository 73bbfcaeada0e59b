#!/usr/bin/env bash
# The window tests again and again on a loaded machine: RUNS runs of each of
# the three, JOBS at a time, while a busy loop spins on every core. Prints one
# line per run and the count of passes; a failed run keeps its output and its
# scratch folder (the program's output, the X server's log, the pictures).
#
# Usage: under_load.sh BUILD_DIR [RUNS [JOBS [TESTS]]]
#   defaults: 100 runs, 6 at a time, TESTS "x11_window construct_dialog desktop_window";
#   bare_server and window_sizes may be named in TESTS too
# BUILD_DIR holds lorentzwaves and tests/close_window, as configured by
# scripts/test.sh.

set -u
build=$(cd "${1:?usage: under_load.sh BUILD_DIR [RUNS [JOBS]]}" && pwd)
runs=${2:-100}
jobs=${3:-6}
tests=${4:-x11_window construct_dialog desktop_window}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
prog=$build/lorentzwaves
closer=$build/tests/close_window
[[ -x $prog && -x $closer ]] || { echo "no lorentzwaves or tests/close_window in $build" >&2; exit 2; }

logs=$(mktemp -d "${TMPDIR:-/tmp}/lw-under-load.XXXXXX")
# One busy loop per core, each bounded in time, and ended by its own id.
spinners=()
for _ in $(seq "$(nproc)"); do
    timeout 4h bash -c 'while :; do :; done' &
    spinners+=($!)
done
stop_spinners() {
    local pid
    for pid in "${spinners[@]}"; do kill "$pid" 2>/dev/null; done
    wait "${spinners[@]}" 2>/dev/null
}
trap stop_spinners EXIT
trap 'exit 3' INT TERM HUP

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$here/../lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

one_run() {  # test index
    local test=$1 i=$2 log="$logs/$1.$2.log" start rc
    start=$SECONDS
    export LW_E2E_KEEP="$logs/$test.$i.work"
    case $test in
        x11_window) "$here/x11_window_test.sh" "$prog" "$closer" >"$log" 2>&1 ;;
        construct_dialog) "$here/construct_dialog_test.sh" "$prog" "$closer" >"$log" 2>&1 ;;
        desktop_window) "$here/desktop_window_test.sh" "$prog" >"$log" 2>&1 ;;
        bare_server) "$here/bare_server_test.sh" "$prog" >"$log" 2>&1 ;;
        window_sizes) "$here/window_sizes_test.sh" "$prog" >"$log" 2>&1 ;;
        *) echo "no window test named $test" >"$log"; false ;;
    esac
    rc=$?
    if ((rc == 0)); then
        echo "PASS $test $i $((SECONDS - start)) s"
        rm -f "$log"
    else
        echo "FAIL $test $i $((SECONDS - start)) s (status $rc, log $log, scratch folder $LW_E2E_KEEP)"
    fi
}
export -f one_run
export here prog closer logs

for i in $(seq "$runs"); do
    for t in $tests; do printf '%s %s\n' "$t" "$i"; done
done | xargs -P "$jobs" -n 2 bash -c 'one_run "$0" "$1"' | tee "$logs/results.txt"

passed=$(grep -c '^PASS' "$logs/results.txt")
total=$(grep -c '^\(PASS\|FAIL\)' "$logs/results.txt")
echo "$passed of $total runs passed ($runs of each of: $tests; $jobs at a time, $(nproc) busy loops); logs in $logs"
((passed == total))
