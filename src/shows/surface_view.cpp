/*
 * Lifts every grid dot by its summed displacements, projects it obliquely, and adds the red marks
 * at height zero.
 */
#include "shows/surface_view.h"

#include "shows/plane_grid.h"
#include "state/program.h"

namespace lw {

void drawProjectedRedMarks(const Program& p, gfx::Context& sg) {
    const double half = p.screen.hpl * p.shows.reducp;
    const gfx::Color red = p.screen.coul1;
    forEachRedMark(p, [&](double x, double row) {
        // Only the centre is projected; the tick stays upright, so hpl 8 with reducp 0.5 reaches 4
        // pixels each way.
        const ScreenPoint q = project(p, x, row, 0);
        sg.vline(toPixel(q.x), toPixel(q.y - half), toPixel(q.y + half), red);
    });
}

void drawSurfaceView(const Program& p, gfx::Context& sg) {
    const PlaneGrid grid(p, PlaneWaveKind::Transverse);
    // No hidden lines: later dots over earlier ones.
    DotWriter dots(sg);
    grid.gridPasses(liftedDot(p, dots));
    dots.finish();
    // Comes last so the marks lie over the dots; draws nothing while no clocks are laid.
    drawProjectedRedMarks(p, sg);
}

}  // namespace lw
