#!/usr/bin/env bash
# The layer check itself: a small tree whose includes run downwards passes,
# and each kind of wrong line planted in it fails the check, which names the
# file and line.
#
# Usage: check_layers_test.sh CHECK_LAYERS_SCRIPT

set -u
check=${1:?usage: check_layers_test.sh CHECK_LAYERS_SCRIPT}
work=$(mktemp -d "${TMPDIR:-/tmp}/lw-layers.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# A tree that keeps to the layers: each layer includes its own and lower ones,
# main.cpp includes core.
clean_tree() {
    local root=$1
    mkdir -p "$root"/{gfx,state,wave,shows,screen,commands,construct,core}
    printf '#pragma once\n' >"$root/gfx/context.h"
    printf '#pragma once\n#include "gfx/context.h"\n' >"$root/state/program.h"
    printf '#pragma once\n#include "state/motion_state.h"\n' >"$root/wave/motion.h"
    printf '#pragma once\n' >"$root/state/motion_state.h"
    printf '#include "state/program.h"\n#include "wave/motion.h"\nvoid f(const Program& p) { int igx = 0; }\n' \
        >"$root/shows/line_view.cpp"
    printf '#include "shows/line_view.h"\n' >"$root/screen/box_panel.cpp"
    printf '#include "construct/dialog.h"\n#include "screen/box_panel.h"\n' >"$root/commands/dispatch.cpp"
    printf '#include "screen/box_panel.h"\n#include "construct/dialog.h"\n' >"$root/construct/dialog.cpp"
    printf '#include "commands/dispatch.h"\n#include <vector>\n' >"$root/core/main_loop.cpp"
    printf '#include "core/main_loop.h"\n' >"$root/main.cpp"
}

clean_tree "$work/clean"
if ! out=$("$check" "$work/clean" 2>&1); then
    echo "FAIL: a tree whose includes run downwards was refused:" >&2
    echo "$out" >&2
    failures=$((failures + 1))
fi

# file | line to append | what the report must say
i=0
while IFS='|' read -r file line says; do
    i=$((i + 1))
    root="$work/case$i"
    clean_tree "$root"
    mkdir -p "$(dirname "$root/$file")"
    printf '%s\n' "$line" >>"$root/$file"
    where="src/$file:$(wc -l <"$root/$file" | tr -d ' '):"
    out=$("$check" "$root" 2>&1)
    rc=$?
    if ((rc != 1)); then
        echo "FAIL: '$line' in $file: the check ended with status $rc, expected 1" >&2
        failures=$((failures + 1))
    elif [[ $out != *"$where"* || $out != *"$says"* ]]; then
        echo "FAIL: '$line' in $file: the report does not say '$where ... $says':" >&2
        echo "$out" >&2
        failures=$((failures + 1))
    fi
done <<'CASES'
gfx/context.h|#include "state/program.h"|gfx is below state
state/program.h|#include "wave/motion.h"|state is below wave
wave/motion.h|#include "shows/line_view.h"|wave is below shows
shows/line_view.cpp|  #  include "screen/box_panel.h"|shows is below screen
screen/box_panel.cpp|#include "commands/dispatch.h"|screen is below commands
construct/dialog.cpp|#include "commands/dispatch.h"|construct is below commands
commands/dispatch.cpp|#include "core/main_loop.h"|commands is below core
core/main_loop.cpp|#include "tools/fontgen.h"|includes from tools, which is in no layer
wave/motion.h|#include "state/program.h"|the model never sees the back end
wave/places.cpp|#include "display/display.h"|the model never sees the back end
shows/line_view.cpp|    p.gx.screen().plot(0, 0, 0);|never through the back end
tools/helper.cpp|int x;|in no layer
CASES

if ((failures > 0)); then
    echo "$failures case(s) of the layer check failed" >&2
    exit 1
fi
echo "PASS: the layer check passes a clean tree and refuses $i planted lines"
