// Keys of the pace of the animation: the delay between two time steps (W, w),
// the time step (D, d), pause or single step (p) and motion (P).
#pragma once

namespace lw {

struct Program;

void delayUp(Program& p);       // W
void delayDown(Program& p);     // w
void stepUp(Program& p);        // D
void stepDown(Program& p);      // d
void pauseOrStep(Program& p);   // p
void resumeMotion(Program& p);  // P

}  // namespace lw
