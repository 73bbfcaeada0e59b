// Show 5/7: the space wave as a surface, every dot of the grid lifted by the
// sum of its displacements and seen obliquely from above and in front. The
// projection also serves the views of shows 6/7 and 7/7.
#pragma once

#include "shows/dot_writer.h"
#include "shows/plane_grid.h"
#include "state/program.h"

namespace lw {

struct ScreenPoint {
    double x, y;
};

// A point (x, y) of the wave area lifted by z pixels, as drawn: its depth
// halfHeight - y slanted by alpha and shortened by projectionScale, its distance from the
// centre column shortened by projectionScale, the lift added straight up.
inline ScreenPoint project(const Program& p, double x, double y, double z) {
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const double depth = s.halfHeight - y;
    return {(sh.cosAlpha * depth + (x - s.halfWidth)) * sh.projectionScale + s.halfWidth,
            s.halfHeight - (depth * sh.sinAlpha * sh.projectionScale + z)};
}

// What the surface views draw for a dot: lifted by its height, through the
// projection, in the line colour.
inline auto liftedDot(const Program& p, DotWriter& dots) {
    const double ux = p.waves.ux, uy = p.waves.uy;
    const gfx::Color colour = p.screen.waveColour;
    return [&p, &dots, ux, uy, colour](double x, double y, const Shifts& s) {
        const ScreenPoint q = project(p, x, y, surfaceHeight(s, ux, uy));
        dots.plot(toPixel(q.x), toPixel(q.y), colour);
    };
}

// The red marks at height 0 in the projected plane, shortened by projectionScale.
void drawProjectedRedMarks(const Program& p, gfx::Context& waveArea);

// What every projected view draws: `pass(grid, dots)` goes over the dots of
// the plane's transverse wave and writes them through `dots`, then the red
// marks come on top.
template <class Pass>
void drawProjectedView(const Program& p, gfx::Context& waveArea, Pass&& pass) {
    const PlaneGrid grid(p, PlaneWaveKind::Transverse);
    DotWriter dots(waveArea);
    pass(grid, dots);
    dots.finish();
    drawProjectedRedMarks(p, waveArea);
}

void drawSurfaceView(const Program& p, gfx::Context& waveArea);

}  // namespace lw
