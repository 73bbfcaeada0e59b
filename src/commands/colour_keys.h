// Keys c and C: the background of the wave area and the colour of the lines
// of the moving systems.
#pragma once

namespace lw {

struct Program;

void nextBackground(Program& p);     // c: dark blue, black, white, dark blue again
void toggleMovingColour(Program& p); // C

}  // namespace lw
