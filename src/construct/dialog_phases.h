// Where the construction dialog's panel lies, and its three phases: which
// part of the panel the pointer may reach (outlined in orange), which boxes
// answer, and where the pointer starts.
#pragma once

namespace lw {

struct Program;

// The panel over columns 4 to 6 of the box panel.
struct DialogPlace {
    int x, y;           // top-left corner
    int width, height;  // size
};
DialogPlace dialogPlace(const Program& p);

// The program's pointer moved to (x, y), unless it is there already: a warp
// of the desktop pointer that changes nothing would only hold up the mouse.
void warpPointer(Program& p, int x, int y);
// The middle of box b on the screen.
void warpToBox(Program& p, int b);

// The panel as drawn, nothing lit.
void cleanPanel(Program& p);

// Choosing where the wave comes from: Exit and draw, and the pick-ups of the
// marked wave's transverse profile and of both its profiles where it has them.
void enterSourcePhase(Program& p);
// Smoothing, cancel, rotation, the component worked on, Ok and the path:
// the right half of the panel.
void enterWorkPhase(Program& p);
// Whether the wave gets a part along the string: draw it, take it equal to
// the transverse one, or accept without.
void enterLongitudinalChoice(Program& p);

}  // namespace lw
