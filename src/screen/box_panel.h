// Drawing the box panel below the wave area, and the two panels kept off
// screen: the third system's and the construction dialog's.
#pragma once

#include "gfx/color.h"

namespace lw {

struct Program;

// Fills the box table for screen mode screenMode and draws the panel on the screen.
void drawBoxPanel(Program& p, int screenMode);

// The third system's speed panel over box 71's place, what it covers kept;
// and that put back.
void showThirdSystemPanel(Program& p);
void hideThirdSystemPanel(Program& p);

// Composes the label of key box b in the label context labelContext: cleared with bg,
// then, when withText, the label in fg in the box's font and place.
void composeLabel(Program& p, int b, gfx::Color fg, gfx::Color bg, bool withText);

}  // namespace lw
