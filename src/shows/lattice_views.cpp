/*
 * Both views sample the wave in a lattice pass run through drawProjectedView; one lifts its dots
 * by the surface height, the other leaves them in the plane and turns the height into a grey.
 */
#include "shows/lattice_views.h"

#include "shows/dot_writer.h"
#include "shows/plane_grid.h"
#include "shows/surface_view.h"
#include "state/program.h"

namespace lw {

int greyIndex(double z) {
    const double g = z + 128;
    if (!(g > 0)) return 0;
    if (g > 255) return 255;
    return static_cast<int>(g);
}

void drawSmallScreenView(const Program& p, gfx::Context& waveArea) {
    drawProjectedView(p, waveArea, [&p](const PlaneGrid& grid, DotWriter& dots) { grid.latticePass(liftedDot(p, dots)); });
}

void drawGreyView(const Program& p, gfx::Context& waveArea) {
    const double ux = p.waves.ux, uy = p.waves.uy;
    const auto& greyRamp = p.screen.greyRamp;
    drawProjectedView(p, waveArea, [&](const PlaneGrid& grid, DotWriter& dots) {
        grid.latticePass([&](double x, double y, const Shifts& s) {
            const int grey = greyIndex(surfaceHeight(s, ux, uy));
            const ScreenPoint q = project(p, x, y, 0);
            dots.plot(toPixel(q.x), toPixel(q.y), greyRamp[grey]);
        });
    });
}

}  // namespace lw
