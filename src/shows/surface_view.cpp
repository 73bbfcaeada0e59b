/*
 * Draws the grid's dots lifted and projected, then, while clocks are laid, a red mark on the line
 * of each shown system.
 */
#include "shows/surface_view.h"

#include "shows/plane_grid.h"
#include "state/program.h"

namespace lw {

void drawProjectedRedMarks(const Program& p, gfx::Context& waveArea) {
    const double half = p.screen.tickHalfHeight * p.shows.projectionScale;
    const gfx::Color red = p.screen.redColour;
    forEachRedMark(p, [&](double x, double row) {
        const ScreenPoint q = project(p, x, row, 0);
        // Only the mark's middle goes through the projection; its ends lie straight above and
        // below, so it stays vertical at any alpha.
        waveArea.vline(toPixel(q.x), toPixel(q.y - half), toPixel(q.y + half), red);
    });
}

void drawSurfaceView(const Program& p, gfx::Context& waveArea) {
    // No hidden lines: later dots over earlier ones.
    drawProjectedView(p, waveArea, [&p](const PlaneGrid& grid, DotWriter& dots) { grid.gridPasses(liftedDot(p, dots)); });
}

}  // namespace lw
