// The box panel: the 95 box records, their highlight state, the held box.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/color.h"
#include "gfx/context.h"

namespace lw {

struct BoxText {
    char str[20] = {};
    int tx = 0, ty = 0;
};

struct BoxRec {
    int w = 0, h = 0;
    int x = 0, y = 0;   // relative to the parent, absolute without one
    int kind = 0;       // 0 container, 1 wave box, 2 release key, 3 repeat key
    int parent = -1;
    int ntext = 0;
    std::array<BoxText, 12> text{};
    gfx::Color coulbt = 0;
};

struct PanelState {
    std::array<BoxRec, 95> bt{};
    std::array<int, 95> isbtinvert{};  // box drawn lit
    int inwbcd = -1;                   // the held box
    int scdtime = 0;
    std::array<int, 2> clkdly{500000, 25000};  // first repeat delay, repeat interval (uclock units)
    std::int64_t tempom = 0;                   // uclock of the last repeat
    int lastbox = 70;  // highest box clicks are tested against

    // Label context, dialog panel and the screen under it, third-system panel
    // and the screen under it.
    gfx::Context sbt, sbtcw, ssbtcw, sbtT, ssbtT;
};

}  // namespace lw
