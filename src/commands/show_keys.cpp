/*
 * Moves between shows by single forward steps of changeShow.
 */
#include "commands/show_keys.h"

#include "screen/show_change.h"
#include "state/program.h"

namespace lw {

void nextShow(Program& p) { changeShow(p, p.screen.screenMode, +1); }

// Does nothing if kShowString is already current; otherwise the loop ends only because changeShow
// comes round to it.
void firstShow(Program& p) {
    while (p.shows.showIndex != kShowString) changeShow(p, p.screen.screenMode, +1);
}

}  // namespace lw
