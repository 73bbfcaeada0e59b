// Keys of the frame timing: delay (W, w), time step (D, d), pause and move (p, P).
#pragma once

namespace lw {

struct Program;

void delayUp(Program& p);     // W
void delayDown(Program& p);   // w
void stepUp(Program& p);      // D
void stepDown(Program& p);    // d
void pauseOrStep(Program& p); // p
void move(Program& p);        // P

}  // namespace lw
