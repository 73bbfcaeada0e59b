/*
 * Draws the red marks after the displaced dots, so the dots cannot cover them.
 */
#include "shows/compression_view.h"

#include "shows/grid_view.h"
#include "shows/plane_grid.h"

namespace lw {

void drawCompressionView(const Program& p, gfx::Context& sg) {
    drawDisplacedGrid(p, sg, PlaneWaveKind::Compression);
    drawRedMarks(p, sg);
}

}  // namespace lw
