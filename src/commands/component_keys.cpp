/*
 * Stores the chosen component mode, relights the boxes from it, then selects the current slot
 * again with that mode.
 */
#include "commands/component_keys.h"

#include "commands/wave_selection.h"
#include "screen/box_highlight.h"
#include "state/program.h"

namespace lw {

void componentKey(Program& p, int componentMode) {
    ShowState& sh = p.shows;
    sh.componentMode = componentMode;
    showLitBoxes(p);
    selectWave(p, p.waves.currentSlot, sh.componentMode, p.screen.screenMode);
}

}  // namespace lw
