// Keys of the motion of S1 and of what is shown: speed (Up, Down), red point
// (Right, Left), align (o), reset (i), observer following S1 (g), S0 and S1
// shown or hidden (s, S).
#pragma once

namespace lw {

struct Program;

void speedUp(Program& p);          // Up: S1 one speed step faster
void speedDown(Program& p);        // Down
void redPointRight(Program& p);    // Right: the red point one step on
void redPointLeft(Program& p);     // Left
void alignOrigins(Program& p);     // o: time 0 at every red point, the red points together
void resetSystems(Program& p);         // i: speeds, time and origins back to the start
void observerFollows(Program& p);  // g
void toggleS0(Program& p);         // s
void toggleS1(Program& p);         // S

}  // namespace lw
