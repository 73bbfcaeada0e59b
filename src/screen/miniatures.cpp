#include "screen/miniatures.h"

#include "core/program.h"
#include "gfx/text.h"
#include "wave/wave_table.h"

namespace lw {

void drawMiniature(Program& p, int n, int b, gfx::Color fg, gfx::Color bg, int md) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    WaveState& w = p.waves;
    gfx::Context& sbt = pn.sbt;
    const BoxRec& box = pn.bt[b];

    // The scale: 50 user units per pixel, the plot right of the digit's cell.
    const int cw = s.fonte->width + 2;
    const int pw = box.w - cw - 1;
    const int k = static_cast<int>(pw * 50 / s.maxxw);
    const int ky = k * w.ux / w.uy;
    const int hh = box.h * 50 / 2;

    sbt.clear(bg);
    gfx::TextOption o = s.opt;
    o.font = s.fonte;
    o.fg = fg;
    o.bg = bg;
    if (md != 0) {
        const char digit = static_cast<char>(b < 10 ? '0' + b : 'a' + (b - 10));
        gfx::drawString(sbt, &digit, 1, 1, 1, o);
        const bool builtin = w.l[n] == w.sl[n];
        // c: a constructed wave exists; d: it is the one shown.
        if (w.iscalloc[n] != 0) gfx::drawString(sbt, builtin ? "c" : "d", 1, 10, 1, o);
        const bool markedState = builtin ? w.cordmarkedwave != 1 : w.cordmarkedwave != 0;
        if (n == w.markedwave && markedState)
            gfx::drawString(sbt, "*", 1, pn.bt[0].w - 16, pn.bt[0].h - 16, o);
    }

    sbt.setUserWindow(-cw * 50, hh, pw * 50, -hh);
    if (k <= 0) {  // an extent too wide for one pixel per unit: no plot
        gfx::bitBlt(p.scr(), box.x + 1, box.y + 1, sbt, 1, 1, box.w - 1, box.h - 1);
        return;
    }
    const int savednwf = w.nwf;
    w.nwf = n;
    const Profile fy = w.l[n];
    const Profile fx = w.l[w.lxw[n]];
    // The leftmost point of the plot goes to the left edge of the plot area.
    double umin = 1000.0;
    for (double u = 0; u <= w.per[n]; u += 0.025) {
        const double x = u + fx(w, -u) * s.reduix;
        if (x < umin) umin = x;
    }
    umin = static_cast<double>(static_cast<int>(k * umin));
    // Two periods of the profile taken backwards, f(-x), each point moved by
    // its displacement along the string.
    const double last = k * w.per[n] * w.nperiodboxdraw;
    for (int i = 0; i <= last; ++i) {
        const double u = -static_cast<double>(i) / k;
        const int py = static_cast<int>(ky * fy(w, u) * s.reduiy);
        const int px = static_cast<int>(k * fx(w, u) * s.reduix + (i - umin));
        sbt.usrPlot(px, py, fg);
    }
    w.nwf = savednwf;

    gfx::bitBlt(p.scr(), box.x + 1, box.y + 1, sbt, 1, 1, box.w - 1, box.h - 1);
}

void drawfctsinboxes(Program& p, int first, int last, int firstbox, int md) {
    ScreenState& s = p.screen;
    s.maxxw = getmaxxwmaxyw(p.waves, s.reduix, first, last);
    for (int n = first, b = firstbox; n <= last; ++n, ++b) drawMiniature(p, n, b, s.coulinbox, s.coulbkbox, md);
}

}  // namespace lw
