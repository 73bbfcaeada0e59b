/*
 * Reuses the displaced dot grid with compression displacements, then lays the red marks over it.
 */
#include "shows/compression_view.h"

#include "shows/grid_view.h"
#include "shows/plane_grid.h"

namespace lw {

void drawCompressionView(const Program& p, gfx::Context& waveArea) {
    drawDisplacedGrid(p, waveArea, PlaneWaveKind::Compression);
    drawRedMarks(p, waveArea);
}

}  // namespace lw
