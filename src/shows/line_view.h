// The line shows 1/7 (a wave on a string) and 2/7 (a central wave seen along
// a line through its centre), the labels of the systems, and the keys that
// choose which travelling components are drawn.
#pragma once

namespace lw {

struct Program;

// Every shown system as one line of the wave area: S2, then S1, then S0.
void drawLineShow(Program& p);

// "So", "S1" or "S2" (system 0, 1, 2) at the left end of the system's line,
// in the wave area. The caller draws it only for a shown system.
void drawSystemLabel(Program& p, int system);

// >, <, &: only the outgoing component (0), only the incoming one (1), both (2).
void componentKey(Program& p, int ncomp);

}  // namespace lw
