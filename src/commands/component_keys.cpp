#include "commands/component_keys.h"

#include "commands/wave_selection.h"
#include "screen/box_highlight.h"
#include "state/program.h"

namespace lw {

void componentKey(Program& p, int ncomp) {
    ShowState& sh = p.shows;
    sh.ncomp = ncomp;
    showLitBoxes(p);
    changewshow(p, p.waves.nw, sh.ncomp, p.screen.md);
}

}  // namespace lw
