/*
 * Plots grid dots shifted by the waves' displacements, for either wave kind, through one
 * DotWriter; the red marks go on last, over the dots.
 */
#include "shows/grid_view.h"

#include <cmath>

#include "shows/dot_writer.h"
#include "state/program.h"

namespace lw {

void drawDisplacedGrid(const Program& p, gfx::Context& waveArea, PlaneWaveKind kind) {
    const PlaneGrid grid(p, kind);
    const double ux = p.waves.ux, uy = p.waves.uy;
    const double width = p.screen.width;
    const gfx::Color colour = p.screen.waveColour;
    DotWriter dots(waveArea);
    grid.gridPasses([&](double x, double y, const Shifts& s) {
        // With width 800, X = -3 wraps to 797 and X = 805 to 5.
        double X = x + pixelShiftX(s, ux);
        const double Y = y + pixelShiftY(s, uy);
        // No vertical wrap. Within the area the wrap takes 0 away: X / width
        // then rounds below 1.
        if (!(X > 0 && X < width)) X -= width * std::floor(X / width);
        dots.plot(toPixel(X), toPixel(Y), colour);
    });
    // Marks the pending damage now; the destructor's later call finds the rows reset.
    dots.finish();
}

void drawGridView(const Program& p, gfx::Context& waveArea) {
    drawDisplacedGrid(p, waveArea, PlaneWaveKind::Transverse);
    drawRedMarks(p, waveArea);
}

}  // namespace lw
