// Entering a screen mode: window, layout, colours, text options, mouse.
#pragma once

namespace lw {

struct Program;
struct ScreenState;

// Enters screen mode md (0..4) and rebuilds everything that depends on it.
void ecran(Program& p, int md);
// Fonts and the eight text options, from the current colours.
void grtextinitoptions(ScreenState& s);
// Detects and sets up the mouse for screen mode md.
void grinitmouse(Program& p, int md);

}  // namespace lw
