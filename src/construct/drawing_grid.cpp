/*
 * Derives the grid's edges from the wave units ux and uy, then paints grid, axis and samples into
 * the wave area and copies the result to the screen in one blit. The layout is worked out afresh
 * on each call, so drawing and mouse capture agree as long as units and screen size stay the same.
 */
#include "construct/drawing_grid.h"

#include "state/program.h"

namespace lw {

DrawingGrid drawingGrid(const ScreenState& s, const WaveState& w) {
    DrawingGrid g{};
    g.cy = s.height / 2;
    // With width 1000 and ux 40, x0 is 100, x1 900 and xe 899.
    g.x0 = (s.width - 20 * w.ux) / 2;
    g.x1 = s.width - g.x0;
    g.top = g.cy - 3 * w.uy;
    g.bottom = g.cy + 3 * w.uy;
    g.xe = s.width - g.x0 - 1;
    g.yt = g.bottom + 5;
    return g;
}

void drawDrawingGrid(Program& p, int n, bool showLongitudinal, bool showPointPaths) {
    const ScreenState& s = p.screen;
    const WaveState& w = p.waves;
    const DrawingGrid g = drawingGrid(s, w);
    gfx::Context& waveArea = p.screen.waveArea;
    waveArea.clear(s.areaBackground);
    for (int y = g.top; y <= g.bottom; y += w.uy) waveArea.hline(g.x0, g.x1, y, s.clockColour);
    for (int x = g.x0; x <= g.x1; x += w.ux) waveArea.vline(x, g.bottom, g.top, s.clockColour);
    waveArea.hline(0, s.width - 1, g.cy, s.textColour);
    if (n != 0) {
        const std::vector<double>& ys = w.samples[w.currentSlot];
        const std::vector<double>& xs = w.samples[w.currentSlot + 24];
        for (int i = 0; i <= n && i < static_cast<int>(ys.size()); ++i) {
            const int yi = static_cast<int>(w.uy * ys[i] * s.baseFactorY);
            // Screen rows grow downward, hence the minus sign; with n = 40, sample 40 lands on x0.
            waveArea.plot(g.x0 + n - i, g.cy - yi, s.waveColour);
            if (!showLongitudinal || i >= static_cast<int>(xs.size())) continue;
            const int xi = static_cast<int>(w.ux * xs[i] * s.baseFactorX);
            waveArea.plot(g.x0 + n - i, g.cy - xi, s.redColour);
            if (showPointPaths) waveArea.plot(g.x0 + n - i + xi, g.cy - yi, s.orangeColour);
        }
    }
    gfx::bitBlt(p.scr(), 0, 0, waveArea, 0, 0, s.width - 1, s.height - 1);
}

}  // namespace lw
