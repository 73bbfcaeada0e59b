// The labels of the systems in the wave area, drawn every frame before the
// show draws its waves.
#pragma once

namespace lw {

struct Program;

// Each shown system in the order S0, S2, S1: its label. (Its clocks and their
// unit labels are to follow its label.)
void drawSystemLabels(Program& p);

// "So", "S1" or "S2" (system 0, 1, 2) at the left end of the system's line,
// in the wave area, whether the system is shown or not.
void drawSystemLabel(Program& p, int system);

}  // namespace lw
