#include "shows/grid_view.h"

#include <cmath>

#include "state/program.h"

namespace lw {

void drawDisplacedGrid(Program& p, PlaneWaveKind kind) {
    const PlaneGrid grid(p, kind);
    gfx::Context& sg = p.screen.sg;
    const double ux = p.waves.ux, uy = p.waves.uy;
    const double width = p.screen.width;
    const gfx::Color colour = p.screen.coul;
    grid.gridPasses([&](double x, double y, const Shifts& s) {
        double X = x + pixelShiftX(s, ux);
        const double Y = y + pixelShiftY(s, uy);
        // No vertical wrap. Within the area the wrap takes 0 away: X / width
        // then rounds below 1.
        if (!(X > 0 && X < width)) X -= width * std::floor(X / width);
        sg.plot(toPixel(X), toPixel(Y), colour);
    });
}

void drawGridView(Program& p) {
    drawDisplacedGrid(p, PlaneWaveKind::Transverse);
    drawRedMarks(p);
}

}  // namespace lw
