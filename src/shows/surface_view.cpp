#include "shows/surface_view.h"

#include "shows/plane_grid.h"
#include "state/program.h"

namespace lw {

void drawProjectedRedMarks(const Program& p, gfx::Context& sg) {
    const double half = p.screen.hpl * p.shows.reducp;
    const gfx::Color red = p.screen.coul1;
    forEachRedMark(p, [&](double x, double row) {
        const ScreenPoint q = project(p, x, row, 0);
        sg.vline(toPixel(q.x), toPixel(q.y - half), toPixel(q.y + half), red);
    });
}

void drawSurfaceView(const Program& p, gfx::Context& sg) {
    // No hidden lines: later dots over earlier ones.
    drawProjectedView(p, sg, [&p](const PlaneGrid& grid, DotWriter& dots) { grid.gridPasses(liftedDot(p, dots)); });
}

}  // namespace lw
