/*
 * Moves the box highlight to the chosen component and takes the current wave up again with it.
 */
#include "commands/component_keys.h"

#include "commands/wave_selection.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "state/program.h"

namespace lw {

void componentKey(Program& p, int ncomp) {
    ShowState& sh = p.shows;
    // Before the assignment, while sh.ncomp still names the old box.
    invertb(p, kBoxComponent0 + sh.ncomp);
    sh.ncomp = ncomp;
    invertb(p, kBoxComponent0 + ncomp);
    changewshow(p, p.waves.nw, sh.ncomp, p.screen.md);
}

}  // namespace lw
