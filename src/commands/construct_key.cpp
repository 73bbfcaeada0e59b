#include "commands/construct_key.h"

#include "commands/wave_selection.h"
#include "construct/construct_dialog.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/miniatures.h"
#include "state/program.h"

namespace lw {

bool constructionAllowed(const Program& p) { return p.screen.screenMode != kModeF1; }

void constructKey(Program& p) {
    WaveState& w = p.waves;
    const int screenMode = p.screen.screenMode;
    runConstructDialog(p, screenMode);
    // The wave boxes drawn again, with the new wave's mark: every highlight
    // of theirs is gone.
    drawMiniatures(p, w.groupStart, w.groupStart + kBoxWaveLast, kBoxWave0, screenMode);
    forgetLitBoxes(p, kBoxWave0, kBoxWaveLast);
    // The code of the turn is f: no swap of the slot's profiles here.
    selectWave(p, w.currentSlot, p.shows.componentMode, screenMode);
    showLitBoxes(p);
}

}  // namespace lw
