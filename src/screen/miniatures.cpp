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
    const double umin = static_cast<int>(k * abscissaExtent(w, n, s.reduix).xmin);
    const Profile fy = w.l[n];
    const Profile fx = w.l[w.lxw[n]];
    const double last = k * w.per[n] * w.nperiodboxdraw;
    for (int i = 0; i <= last; ++i) {
        const double u = -static_cast<double>(i) / k;
        const int py = static_cast<int>(ky * fy(w, n, u) * s.reduiy);
        const int px = static_cast<int>(k * fx(w, n, u) * s.reduix + (i - umin));
        p.panel.sbt.usrPlot(px, py, fg);
    }
}

}  // namespace

void drawMiniature(Program& p, int n, int b, gfx::Color fg, gfx::Color bg, int md) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    WaveState& w = p.waves;
    gfx::Context& sbt = pn.sbt;
    const BoxRec& box = pn.bt[b];

    // The scale: 50 user units per pixel, the plot right of the digit's cell.
    const int cw = s.fonte->width + 2;
    const int pw = box.w - cw - 1;
    const double scale = s.maxxw > 0 ? pw * 50 / s.maxxw : 0;
    const int k = scale < 1e6 ? static_cast<int>(scale) : 0;
    const int ky = k * w.ux / w.uy;
    const int hh = box.h * 50 / 2;

    sbt.clear(bg);
    gfx::TextOption o = s.opt;
    o.font = s.fonte;
    o.fg = fg;
    o.bg = bg;
    if (md != 0) {
        const int i = b - kBoxWave0;
        const char digit = static_cast<char>(i < 10 ? '0' + i : 'a' + (i - 10));
        gfx::drawString(sbt, &digit, 1, 1, 1, o);
        const bool builtin = w.l[n] == w.sl[n];
        // c: a constructed wave exists; d: it is the one shown.
        if (w.iscalloc[n] != 0) gfx::drawString(sbt, builtin ? "c" : "d", 1, 10, 1, o);
        const bool markedState = builtin ? w.cordmarkedwave != 1 : w.cordmarkedwave != 0;
        if (n == w.markedwave && markedState)
            gfx::drawString(sbt, "*", 1, pn.bt[kBoxWave0].w - 16, pn.bt[kBoxWave0].h - 16, o);
    }

    sbt.setUserWindow(-cw * 50, hh, pw * 50, -hh);
    // An extent too wide for one user unit per point leaves the plot out.
    if (k > 0) plotProfile(p, n, k, ky, fg);
    gfx::bitBlt(p.scr(), box.x + 1, box.y + 1, sbt, 1, 1, box.w - 1, box.h - 1);
}

void drawfctsinboxes(Program& p, int first, int last, int firstbox, int md) {
    ScreenState& s = p.screen;
    s.maxxw = getmaxxwmaxyw(p.waves, s.reduix, first, last);
    for (int n = first, b = firstbox; n <= last; ++n, ++b) drawMiniature(p, n, b, s.coulinbox, s.coulbkbox, md);
}

}  // namespace lw
