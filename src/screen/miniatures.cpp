#include "screen/miniatures.h"

#include "gfx/text.h"
#include "screen/box_names.h"
#include "state/program.h"
#include "wave/wave_table.h"

namespace lw {
namespace {

// Two periods of slot n's profile taken backwards, f(-x), each point moved by
// its displacement along the string, in the label context's user window at k
// user units per unit; the leftmost point at the left edge of the plot area.
void plotProfile(Program& p, int n, int k, int ky, gfx::Color fg) {
    const ScreenState& s = p.screen;
    const WaveState& w = p.waves;
    const double umin = static_cast<int>(k * abscissaExtent(w, n, s.baseFactorX).xmin);
    const Profile fy = w.profiles[n];
    const Profile fx = w.profiles[w.xProfiles[n]];
    const double last = k * w.periods[n] * w.miniaturePeriods;
    for (int i = 0; i <= last; ++i) {
        const double u = -static_cast<double>(i) / k;
        const int py = static_cast<int>(ky * fy(w, n, u) * s.baseFactorY);
        const int px = static_cast<int>(k * fx(w, n, u) * s.baseFactorX + (i - umin));
        p.panel.labelContext.usrPlot(px, py, fg);
    }
}

}  // namespace

void drawMiniature(Program& p, int n, int b, gfx::Color fg, gfx::Color bg, int screenMode) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    WaveState& w = p.waves;
    gfx::Context& labelContext = pn.labelContext;
    const BoxRec& box = pn.boxes[b];

    // The scale: 50 user units per pixel, the plot right of the digit's cell.
    const int cw = s.tallFont->width + 2;
    const int pw = box.w - cw - 1;
    const double scale = s.miniatureExtent > 0 ? pw * 50 / s.miniatureExtent : 0;
    const int k = scale < 1e6 ? static_cast<int>(scale) : 0;
    const int ky = k * w.ux / w.uy;
    const int hh = box.h * 50 / 2;

    labelContext.clear(bg);
    gfx::TextOption o = s.panelOption;
    o.font = s.tallFont;
    o.fg = fg;
    o.bg = bg;
    if (screenMode != 0) {
        const int i = b - kBoxWave0;
        const char digit = static_cast<char>(i < 10 ? '0' + i : 'a' + (i - 10));
        gfx::drawString(labelContext, &digit, 1, 1, 1, o);
        const bool builtin = w.profiles[n] == w.builtinProfiles[n];
        // c: a constructed wave exists; d: it is the one shown.
        if (w.hasSamples[n]) gfx::drawString(labelContext, builtin ? "c" : "d", 1, 10, 1, o);
        const bool markedState = builtin ? w.markedConstructed != 1 : w.markedConstructed != 0;
        if (n == w.markedSlot && markedState)
            gfx::drawString(labelContext, "*", 1, pn.boxes[kBoxWave0].w - 16, pn.boxes[kBoxWave0].h - 16, o);
    }

    labelContext.setUserWindow(-cw * 50, hh, pw * 50, -hh);
    // An extent too wide for one user unit per point leaves the plot out.
    if (k > 0) plotProfile(p, n, k, ky, fg);
    gfx::bitBlt(p.scr(), box.x + 1, box.y + 1, labelContext, 1, 1, box.w - 1, box.h - 1);
}

void drawMiniatures(Program& p, int first, int last, int firstbox, int screenMode) {
    ScreenState& s = p.screen;
    s.miniatureExtent = computeMiniatureExtent(p.waves, s.baseFactorX, first, last);
    for (int n = first, b = firstbox; n <= last; ++n, ++b) drawMiniature(p, n, b, s.textColour, s.miniatureBackground, screenMode);
}

}  // namespace lw
