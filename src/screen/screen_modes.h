// Entering a screen mode: window, layout, colours, text options, mouse.
#pragma once

namespace lw {

struct Program;
struct ScreenState;

// Enters screen mode screenMode (0..4) and rebuilds everything that depends on it.
void enterScreenMode(Program& p, int screenMode);
// Fonts and the eight text options, from the current colours.
void initTextOptions(ScreenState& s);
// Detects and sets up the mouse for screen mode screenMode.
void initMouse(Program& p, int screenMode);

}  // namespace lw
