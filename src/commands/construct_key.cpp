#include "commands/construct_key.h"

#include "commands/wave_selection.h"
#include "construct/construct_dialog.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/miniatures.h"
#include "state/program.h"

namespace lw {

bool constructionAllowed(const Program& p) { return p.screen.md != 0; }

void constructKey(Program& p) {
    WaveState& w = p.waves;
    const int md = p.screen.md;
    dialogwc(p, md);
    // The wave boxes drawn again, with the new wave's mark: every highlight
    // of theirs is gone.
    drawfctsinboxes(p, w.groupofw, w.groupofw + kBoxWaveLast, kBoxWave0, md);
    forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);
    // The code of the turn is f: no swap of the slot's profiles here.
    changewshow(p, w.nw, p.shows.ncomp, md);
    showLitBoxes(p);
}

}  // namespace lw
