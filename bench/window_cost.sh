#!/usr/bin/env bash
# The real window's cost and pace, by hand (not a test): starts the program
# under a private Xvfb, stops the automatic show, lets the launch script play,
# then for each show of F4 measures the processor time of the program and of
# the X server over SECONDS, and saves a paused picture PACE seconds after key
# o, whose "S0 S1 red pts dist.=" value divided by S1's v gives the pace.
#
#   bench/window_cost.sh PROGRAM [SECONDS [PACE]] [-- program options]
#
# Set BUSY=1 to run a busy loop on every core meanwhile.
set -u
prog=${1:?usage: bench/window_cost.sh PROGRAM [SECONDS [PACE]] [-- options]}
shift
secs=10 pace=10
[[ $# -gt 0 && $1 != -- ]] && { secs=$1; shift; }
[[ $# -gt 0 && $1 != -- ]] && { pace=$1; shift; }
[[ $# -gt 0 && $1 == -- ]] && shift
out=$(mktemp -d)
dn=$((200 + RANDOM % 500))
busy=()
cleanup() {
    [[ -n ${pp:-} ]] && kill "$pp" 2>/dev/null
    [[ -n ${xp:-} ]] && kill "$xp" 2>/dev/null
    for b in "${busy[@]}"; do kill "$b" 2>/dev/null; done
}
trap cleanup EXIT
Xvfb ":$dn" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xp=$!
export DISPLAY=":$dn"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [[ ${BUSY:-0} == 1 ]]; then
    for _ in $(seq "$(nproc)"); do timeout 600 sh -c 'while :; do :; done' & busy+=($!); done
fi
"$prog" "$@" >"$out/program.log" 2>&1 &
pp=$!
win=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pp" 2>/dev/null | head -n 1)
[[ -n $win ]] || { echo "no window" >&2; exit 1; }
xdotool windowfocus --sync "$win"
xdotool key space  # stops the show; the launch script leaves show 2/7
sleep 3
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
printf '%-5s %8s %8s\n' show program X
for n in 1 2 3 4 5 6 7; do
    xdotool key F4  # the next show: 3/7 first, 2/7 last
    sleep 1
    show=$(( (n + 1) % 7 + 1 ))
    a=$(ticks "$pp") b=$(ticks "$xp")
    sleep "$secs"
    c=$(ticks "$pp") d=$(ticks "$xp")
    printf '%d/7 %8.1f%% %7.1f%%\n' "$show" "$(echo "($c - $a) * 100 / $hz / $secs" | bc -l)" \
        "$(echo "($d - $b) * 100 / $hz / $secs" | bc -l)"
    xdotool key o
    sleep "$pace"
    xdotool key p
    sleep 0.5
    import -window root "$out/show-$show-paused.png"
    xdotool key P
done
echo "paused pictures (after o, $pace s, p) in: $out"
