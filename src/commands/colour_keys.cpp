#include "commands/colour_keys.h"

#include "state/program.h"

namespace lw {

void nextBackground(Program& p) {
    ScreenState& s = p.screen;
    if (s.bkw == s.noir) {
        // On white the lines are drawn black; the moving systems keep a
        // distinct colour if they had one.
        s.bkw = s.blanc;
        s.scoul = s.coul;
        s.scoulv = s.coulv;
        const bool same = s.coulv == s.coul;
        s.coul = s.noir;
        s.coulv = same ? s.noir : s.bk;
    } else if (s.bkw == s.blanc) {
        s.bkw = s.bk;
        s.coul = s.scoul;
        s.coulv = s.scoulv;
    } else if (s.bkw == s.bk) {
        s.bkw = s.noir;
    }
    s.optc.bg = s.bkw;
    s.optu.bg = s.bkw;
}

void toggleMovingColour(Program& p) {
    ScreenState& s = p.screen;
    const bool same = s.coulv == s.coul;
    if (s.bkw == s.blanc)
        s.coulv = same ? s.bk : s.noir;
    else
        s.coulv = same ? s.coul2 : s.coul;
}

}  // namespace lw
