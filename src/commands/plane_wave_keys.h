// Keys of the plane wave: n (on or off), J and j (its direction), and , ; :
// (S0, S1, S2 keep their central wave or take the plane wave again).
#pragma once

namespace lw {

struct Program;

void togglePlaneWave(Program& p);          // n, in the plane shows
void turnPlaneWaveKey(Program& p, int dir);  // J +1, j -1, one degree
void centralWaveKey(Program& p, int system);  // , 0, ; 1, : 2

}  // namespace lw
