// Keys of the clocks and their labels: one clock on the red point (k), the
// set along the wave or none (K), time labels shown or hidden (h), unit
// labels shown or hidden (u), the red point as the units origin (z).
#pragma once

namespace lw {

struct Program;

void clockAtRedPoint(Program& p);   // k
void clockSet(Program& p);          // K
void toggleTimeLabels(Program& p);  // h, while there are clocks
void toggleUnitLabels(Program& p);  // u, while there are clocks
void unitsOrigin(Program& p);       // z

}  // namespace lw
