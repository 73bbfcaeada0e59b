// Clocks along the systems: per frame, before the show draws its waves.
#pragma once

namespace lw {

struct Program;

// Each shown system in the order S0, S2, S1: its label, then its clocks.
void clockBlock(Program& p);

}  // namespace lw
