/*
 * Samples the wave on the dense lattice and shows its height either as a lift or as a grey. Both
 * views finish their dots before drawing the projected red marks over them.
 */
#include "shows/lattice_views.h"

#include "shows/dot_writer.h"
#include "shows/plane_grid.h"
#include "shows/surface_view.h"
#include "state/program.h"

namespace lw {

int greyIndex(double z) {
    const double g = z + 128;
    // Written as a negated test so that NaN also gives 0 and never reaches the cast. Heights of
    // -200, 0 and 200 give 0, 128 and 255.
    if (!(g > 0)) return 0;
    if (g > 255) return 255;
    return static_cast<int>(g);
}

void drawSmallScreenView(const Program& p, gfx::Context& sg) {
    const PlaneGrid grid(p, PlaneWaveKind::Transverse);
    DotWriter dots(sg);
    grid.latticePass(liftedDot(p, dots));
    dots.finish();
    drawProjectedRedMarks(p, sg);
}

void drawGreyView(const Program& p, gfx::Context& sg) {
    const PlaneGrid grid(p, PlaneWaveKind::Transverse);
    const double ux = p.waves.ux, uy = p.waves.uy;
    const auto& griscol = p.screen.griscol;
    int quelgris = 0;  // the grey of the sample being drawn
    DotWriter dots(sg);
    grid.latticePass([&](double x, double y, const Shifts& s) {
        quelgris = greyIndex(surfaceHeight(s, ux, uy));
        // Projected at height 0, so the height shows in the colour alone.
        const ScreenPoint q = project(p, x, y, 0);
        dots.plot(toPixel(q.x), toPixel(q.y), griscol[quelgris]);
    });
    dots.finish();
    drawProjectedRedMarks(p, sg);
}

}  // namespace lw
