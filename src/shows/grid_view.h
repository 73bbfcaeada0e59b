// Show 3/7: a wave of the plane on a grid of dots, each dot moved by the
// waves of the shown systems.
#pragma once

#include "shows/plane_grid.h"

namespace lw {

struct Program;

// The grid's dots, each moved by the sum of the systems' displacements, the
// wave area wrapping horizontally; `kind` says which wave moves them.
void drawDisplacedGrid(const Program& p, gfx::Context& waveArea, PlaneWaveKind kind);

// The whole show: the displaced grid and the red marks.
void drawGridView(const Program& p, gfx::Context& waveArea);

}  // namespace lw
