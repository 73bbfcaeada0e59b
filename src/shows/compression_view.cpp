#include "shows/compression_view.h"

#include "shows/grid_view.h"
#include "shows/plane_grid.h"

namespace lw {

void drawCompressionView(Program& p) {
    drawDisplacedGrid(p, PlaneWaveKind::Compression);
    drawRedMarks(p);
}

}  // namespace lw
