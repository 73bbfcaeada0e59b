#!/usr/bin/env bash
# The layers of src/, from the bottom: gfx (the pixels), language (the
# catalogs and the user's language), display (the back ends, input, scaling,
# present, pacing, screenshots), state, wave, shows, screen,
# construct, commands, core, and main.cpp on top. A file
# includes only its own layer and those below it; where it seems to need a
# higher one, the code is in the wrong layer. Two more rules keep the model
# and the renderers honest:
#   - the model (wave) never sees the back end: no state/program.h, no
#     display/display.h; it takes the sub-states it works on;
#   - the renderers (shows) are given a const Program& and the context to
#     draw into, and never reach the back end through p.gx.
# Every offending line is reported as file:line; any one fails the check.
#
# Usage: check_layers.sh SRC_FOLDER

set -u
src=${1:?usage: check_layers.sh SRC_FOLDER}
[[ -d $src ]] || { echo "check_layers: no folder $src" >&2; exit 2; }

declare -A rank=([gfx]=0 [language]=1 [display]=2 [state]=3 [wave]=4 [shows]=5 [screen]=6 [construct]=7 [commands]=8
                 [core]=9 [main]=10)
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)/([^"]+)"'
backend_re='(^|[^A-Za-z0-9_])gx\.'

problems=0
report() {  # file line text why
    local text=$3
    text="${text#"${text%%[![:space:]]*}"}"
    printf 'src/%s:%s: %s\n    %s\n' "$1" "$2" "$text" "$4" >&2
    problems=$((problems + 1))
}

checked=0
while IFS= read -r -d '' path; do
    rel=${path#"$src"/}
    checked=$((checked + 1))
    if [[ $rel == */* ]]; then layer=${rel%%/*}; else layer=main; fi
    if [[ -z ${rank[$layer]+set} ]]; then
        report "$rel" 1 "" "the folder $layer is in no layer (add it to cmake/check_layers.sh)"
        continue
    fi
    own=${rank[$layer]}
    n=0
    while IFS= read -r line || [[ -n $line ]]; do
        n=$((n + 1))
        if [[ $line =~ $include_re ]]; then
            target=${BASH_REMATCH[1]}
            header="$target/${BASH_REMATCH[2]}"
            if [[ -z ${rank[$target]+set} ]]; then
                report "$rel" "$n" "$line" "includes from $target, which is in no layer"
            elif ((rank[$target] > own)); then
                report "$rel" "$n" "$line" "$layer is below $target: includes run only downwards"
            elif [[ $layer == wave && ($header == state/program.h || $header == display/display.h) ]]; then
                report "$rel" "$n" "$line" "the model never sees the back end: pass it the sub-states it works on"
            fi
        elif [[ $layer == shows && $line =~ $backend_re ]]; then
            report "$rel" "$n" "$line" "a renderer draws into the context it is given, never through the back end"
        fi
    done <"$path"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((problems > 0)); then
    echo "The layers are broken in $problems place(s)." >&2
    exit 1
fi
echo "Layers: the includes of $checked files run downwards."
