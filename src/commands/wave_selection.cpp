#include "commands/wave_selection.h"

#include "state/program.h"

namespace lw {

void changewshow(Program& p, int wave, int ncomp, int md) {
    (void)md;
    ShowState& sh = p.shows;
    const int lx = p.waves.lxw[wave];
    constexpr int none = kZeroProfile;
    switch (ncomp) {
        case 0: sh.ify = wave, sh.igy = none, sh.ifx = lx, sh.igx = none; break;
        case 1: sh.ify = none, sh.igy = wave, sh.ifx = none, sh.igx = lx; break;
        default: sh.ify = sh.igy = wave, sh.ifx = sh.igx = lx; break;
    }
}

}  // namespace lw
