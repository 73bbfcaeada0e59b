// The third system S2: switched on and off with its speed panel, made the
// twin of S1, shown or hidden.
#pragma once

namespace lw {

struct Program;

void thirdSystem(Program& p);  // T (and B, i, F4, F5 through a rewritten key)
void twins(Program& p);        // =: S2 takes the state of S1
void toggleS2(Program& p);     // H

// Copies the motion of S1 into S2.
void copyS1IntoS2(Program& p);

}  // namespace lw
