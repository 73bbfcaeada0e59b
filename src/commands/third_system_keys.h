// Keys of the third system S2: switched on and off (T, B), made the twin of
// S1 (=), shown or hidden (H), and its speed (V, v).
#pragma once

namespace lw {

struct Program;

void thirdSystem(Program& p);  // T (and B, i, F4, F5 through a rewritten key)
void switchThirdSystemOff(Program& p);    // B: hands its work on to T
void copyS1MotionToS2(Program& p);        // =: S2 takes the motion of S1
void toggleS2(Program& p);     // H
void speedUpS2(Program& p);     // V: S2 one speed step faster
void speedDownS2(Program& p);   // v

}  // namespace lw
