#include "screen/box_panel.h"

#include <cstring>

#include "gfx/text.h"
#include "screen/box_highlight.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "state/program.h"

namespace lw {
namespace {

// Exactly the text's characters, at its place in a stored panel.
void drawPanelText(gfx::Context& ctx, const BoxText& t, const gfx::TextOption& o) {
    gfx::drawString(ctx, t.str, static_cast<int>(std::strlen(t.str)), t.tx, t.ty, o);
}

// Outline and label of sub-box b at (x, y) of `ctx`, the label copied inside
// the outline.
void drawPanelKey(Program& p, gfx::Context& ctx, int b, int x, int y) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    const BoxRec& r = pn.bt[b];
    ctx.box(x, y, x + r.w, y + r.h, s.coulkey);
    composeLabel(p, b, s.coulinbox, s.bk, true);
    gfx::bitBlt(ctx, x + 1, y + 1, pn.sbt, 0, 0, r.w - 2, r.h - 2);
}

// The speed panel of the third system, composed in sbtT. The texts of both
// stored panels take opt as the captions left it: 8x16 on the background.
void thirdSystemPanel(Program& p, const BoxGeometry& g) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    pn.sbtT = gfx::Context(g.W + 1, g.H + 1);
    pn.ssbtT = gfx::Context(g.W + 1, g.H + 1);
    pn.sbtT.clear(s.coulfond);
    pn.sbtT.box(0, 0, g.W, g.H, s.coulkey);
    for (int b = kBoxS2FirstKey; b <= kBoxS2Last; ++b) drawPanelKey(p, pn.sbtT, b, pn.bt[b].x, pn.bt[b].y);
    for (int j = 0; j < 3; ++j) {
        BoxText& t = pn.bt[kBoxS2Panel].text[j];
        drawPanelText(pn.sbtT, t, s.opt);
        t.tx += gfx::textWidth(s.opt, static_cast<int>(std::strlen(t.str)));
    }
}

// The panel of the construction dialog, composed in sbtcw.
void dialogPanel(Program& p) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    BoxRec& d = pn.bt[kBoxDialog];
    pn.sbtcw = gfx::Context(d.w, d.h);
    pn.ssbtcw = gfx::Context(d.w, d.h);
    pn.sbtcw.clear(s.coulfond);
    pn.sbtcw.box(0, 0, d.w - 1, d.h - 1, s.coulkey);
    for (int b = kBoxDialogFirstKey; b <= kBoxDialogLast; ++b) drawPanelKey(p, pn.sbtcw, b, pn.bt[b].x, pn.bt[b].y);
    for (int j = 0; j < 12; ++j) drawPanelText(pn.sbtcw, d.text[j], s.opt);
    // The smoothing count is written after "moothing:".
    d.text[4].tx += 72;
}

}  // namespace

void composeLabel(Program& p, int b, gfx::Color fg, gfx::Color bg, bool withText) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    pn.sbt.clear(bg);
    if (!withText) return;
    gfx::TextOption o = s.opt;
    o.fg = fg;
    o.bg = bg;
    // The small boxes take the 8x8 font; = and H of the third system's panel
    // hold a single cell.
    const bool small = (b >= kBoxFirstSmall && b <= kBoxMainLast) || b == kBoxTwins || b == kBoxS2;
    o.font = small ? s.fonte2 : s.fonte;
    if (b == kBoxTwins || b == kBoxS2)
        gfx::drawString(pn.sbt, pn.bt[b].text[0].str, 1, 1, 1, o);
    else
        gfx::drawString(pn.sbt, pn.bt[b].text[0].str, 2, 2, 1, o);
}

void showThirdSystemPanel(Program& p) {
    PanelState& pn = p.panel;
    const BoxRec& b = pn.bt[kBoxS2Panel];
    gfx::bitBlt(pn.ssbtT, 0, 0, p.scr(), b.x, b.y, b.x + b.w, b.y + b.h);
    gfx::bitBlt(p.scr(), b.x, b.y, pn.sbtT, 0, 0, b.w, b.h);
    forgetLitBoxes(p, kBoxS2Panel, kBoxS2Last);  // the stored panel is unlit
}

void hideThirdSystemPanel(Program& p) {
    PanelState& pn = p.panel;
    const BoxRec& b = pn.bt[kBoxS2Panel];
    gfx::bitBlt(p.scr(), b.x, b.y, pn.ssbtT, 0, 0, b.w, b.h);
    forgetLitBoxes(p, kBoxS2Panel, kBoxS2Last);  // no box of the panel is on the screen
}

void boxesdraw(Program& p, int md) {
    ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    WaveState& w = p.waves;
    gfx::Context& scr = p.scr();
    const BoxGeometry g = boxGeometry(md);

    pn.sbt = gfx::Context(g.W, g.H);
    placeBoxes(pn, md, s.coulbox, s.coulkey, p.language);

    // The main grid's outlines, then the miniatures in the wave boxes.
    for (int k = kBoxWave0; k <= kBoxGridLast; ++k) {
        const BoxRec& b = pn.bt[k];
        scr.box(b.x, b.y, b.x + b.w, b.y + b.h, b.coulbt);
    }
    drawfctsinboxes(p, w.groupofw, w.groupofw + kBoxWaveLast, kBoxWave0, md);

    // Labels of the sub-boxes; screen mode 0 shows the key boxes without text
    // and not the small ones at all.
    for (int b = kBoxFirstKey; b <= kBoxMainLast; ++b) {
        if (isHiddenBox(b)) continue;
        composeLabel(p, b, s.coulinbox, s.bk, md != 0);
        if (md != 0 || b < kBoxFirstSmall) {
            const Point a = absolutePosition(pn.bt, b);
            gfx::bitBlt(scr, a.x + 1, a.y + 1, pn.sbt, 0, 0, pn.bt[b].w - 1, pn.bt[b].h - 1);
        }
    }
    // Outlines after the labels: they cover the label copy's last row and column.
    for (int b = kBoxFirstKey; b < (md == 0 ? kBoxFirstSmall : kBoxMainLast + 1); ++b) {
        if (isHiddenBox(b)) continue;
        const Point a = absolutePosition(pn.bt, b);
        scr.box(a.x, a.y, a.x + pn.bt[b].w, a.y + pn.bt[b].h, s.coulkey);
    }

    // Captions of the value fields, each in eight cells; the values are then
    // written just after the caption.
    s.opt.font = s.fonte;
    s.opt.bg = s.coulfond;
    for (int k = kBoxSpeed; k <= kBoxResets; ++k) {
        BoxRec& b = pn.bt[k];
        for (int j = 0; j < b.ntext; ++j) {
            BoxText& t = b.text[j];
            if (md != 0) gfx::drawString(scr, t.str, 8, b.x + t.tx, b.y + t.ty, s.opt);
            if (k <= kBoxDelay) t.tx += gfx::textWidth(s.opt, static_cast<int>(std::strlen(t.str)));
        }
    }

    thirdSystemPanel(p, g);  // after the captions: opt is set for them
    dialogPanel(p);
}

}  // namespace lw
