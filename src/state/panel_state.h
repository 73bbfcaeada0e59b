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
    int textCount = 0;
    std::array<BoxText, 12> text{};
    gfx::Color frameColour = 0;
};

struct PanelState {
    std::array<BoxRec, 95> boxes{};
    std::array<bool, 95> boxLit{};  // box drawn lit
    int heldBox = -1;                   // the held box
    bool repeating = false;  // the held repeat box has repeated once
    std::array<int, 2> repeatDelays{500000, 25000};  // first repeat delay, repeat interval (uclock units)
    std::int64_t lastRepeat = 0;                   // uclock of the last repeat
    int lastClickableBox = 70;  // highest box clicks are tested against

    // Label context, dialog panel and the screen under it, third-system panel
    // and the screen under it.
    gfx::Context labelContext, dialogContext, underDialogContext, thirdPanelContext, underThirdPanelContext;
};

}  // namespace lw
