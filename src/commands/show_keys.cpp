/*
 * Steps the shows forward through changewhatisshow; firstShow repeats this until whatisshow is 0.
 */
#include "commands/show_keys.h"

#include "screen/show_change.h"
#include "state/program.h"

namespace lw {

void nextShow(Program& p) { changewhatisshow(p, p.screen.md, +1); }

void firstShow(Program& p) {
    while (p.shows.whatisshow != 0) changewhatisshow(p, p.screen.md, +1);
}

}  // namespace lw
