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
    const BoxRec& r = pn.boxes[b];
    ctx.box(x, y, x + r.w, y + r.h, s.keyBoxFrame);
    composeLabel(p, b, s.textColour, s.defaultBackground, true);
    gfx::bitBlt(ctx, x + 1, y + 1, pn.labelContext, 0, 0, r.w - 2, r.h - 2);
}

// The speed panel of the third system, composed in thirdPanelContext. The texts of both
// stored panels take opt as the captions left it: 8x16 on the background.
void thirdSystemPanel(Program& p, const BoxGeometry& g) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    pn.thirdPanelContext = gfx::Context(g.gridBoxWidth + 1, g.gridBoxHeight + 1);
    pn.underThirdPanelContext = gfx::Context(g.gridBoxWidth + 1, g.gridBoxHeight + 1);
    pn.thirdPanelContext.clear(s.windowBackground);
    pn.thirdPanelContext.box(0, 0, g.gridBoxWidth, g.gridBoxHeight, s.keyBoxFrame);
    for (int b = kBoxS2FirstKey; b <= kBoxS2Last; ++b) drawPanelKey(p, pn.thirdPanelContext, b, pn.boxes[b].x, pn.boxes[b].y);
    for (int j = 0; j < 3; ++j) {
        BoxText& t = pn.boxes[kBoxS2Panel].text[j];
        drawPanelText(pn.thirdPanelContext, t, s.panelOption);
        t.tx += gfx::textWidth(s.panelOption, static_cast<int>(std::strlen(t.str)));
    }
}

// The panel of the construction dialog, composed in dialogContext.
void dialogPanel(Program& p) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    BoxRec& d = pn.boxes[kBoxDialog];
    pn.dialogContext = gfx::Context(d.w, d.h);
    pn.underDialogContext = gfx::Context(d.w, d.h);
    pn.dialogContext.clear(s.windowBackground);
    pn.dialogContext.box(0, 0, d.w - 1, d.h - 1, s.keyBoxFrame);
    for (int b = kBoxDialogFirstKey; b <= kBoxDialogLast; ++b) drawPanelKey(p, pn.dialogContext, b, pn.boxes[b].x, pn.boxes[b].y);
    for (int j = 0; j < 12; ++j) drawPanelText(pn.dialogContext, d.text[j], s.panelOption);
    // The smoothing count is written after "moothing:".
    d.text[4].tx += 72;
}

}  // namespace

void composeLabel(Program& p, int b, gfx::Color fg, gfx::Color bg, bool withText) {
    const ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    pn.labelContext.clear(bg);
    if (!withText) return;
    gfx::TextOption o = s.panelOption;
    o.fg = fg;
    o.bg = bg;
    // The small boxes take the 8x8 font; = and H of the third system's panel
    // hold a single cell.
    const bool small = (b >= kBoxFirstSmall && b <= kBoxMainLast) || b == kBoxTwins || b == kBoxS2;
    o.font = small ? s.squareFont : s.tallFont;
    if (b == kBoxTwins || b == kBoxS2)
        gfx::drawString(pn.labelContext, pn.boxes[b].text[0].str, 1, 1, 1, o);
    else
        gfx::drawString(pn.labelContext, pn.boxes[b].text[0].str, 2, 2, 1, o);
}

void showThirdSystemPanel(Program& p) {
    PanelState& pn = p.panel;
    const BoxRec& b = pn.boxes[kBoxS2Panel];
    gfx::bitBlt(pn.underThirdPanelContext, 0, 0, p.scr(), b.x, b.y, b.x + b.w, b.y + b.h);
    gfx::bitBlt(p.scr(), b.x, b.y, pn.thirdPanelContext, 0, 0, b.w, b.h);
    forgetLitBoxes(p, kBoxS2Panel, kBoxS2Last);  // the stored panel is unlit
}

void hideThirdSystemPanel(Program& p) {
    PanelState& pn = p.panel;
    const BoxRec& b = pn.boxes[kBoxS2Panel];
    gfx::bitBlt(p.scr(), b.x, b.y, pn.underThirdPanelContext, 0, 0, b.w, b.h);
    forgetLitBoxes(p, kBoxS2Panel, kBoxS2Last);  // no box of the panel is on the screen
}

void drawBoxPanel(Program& p, int screenMode) {
    ScreenState& s = p.screen;
    PanelState& pn = p.panel;
    WaveState& w = p.waves;
    gfx::Context& scr = p.scr();
    const BoxGeometry g = boxGeometry(screenMode);

    pn.labelContext = gfx::Context(g.gridBoxWidth, g.gridBoxHeight);
    placeBoxes(pn, screenMode, s.waveBoxFrame, s.keyBoxFrame, p.language);

    // The main grid's outlines, then the miniatures in the wave boxes.
    for (int k = kBoxWave0; k <= kBoxGridLast; ++k) {
        const BoxRec& b = pn.boxes[k];
        scr.box(b.x, b.y, b.x + b.w, b.y + b.h, b.frameColour);
    }
    drawMiniatures(p, w.groupStart, w.groupStart + kBoxWaveLast, kBoxWave0, screenMode);

    // Labels of the sub-boxes; screen mode 0 shows the key boxes without text
    // and not the small ones at all.
    for (int b = kBoxFirstKey; b <= kBoxMainLast; ++b) {
        if (isHiddenBox(b)) continue;
        composeLabel(p, b, s.textColour, s.defaultBackground, screenMode != 0);
        if (screenMode != 0 || b < kBoxFirstSmall) {
            const Point a = absolutePosition(pn.boxes, b);
            gfx::bitBlt(scr, a.x + 1, a.y + 1, pn.labelContext, 0, 0, pn.boxes[b].w - 1, pn.boxes[b].h - 1);
        }
    }
    // Outlines after the labels: they cover the label copy's last row and column.
    for (int b = kBoxFirstKey; b < (screenMode == 0 ? kBoxFirstSmall : kBoxMainLast + 1); ++b) {
        if (isHiddenBox(b)) continue;
        const Point a = absolutePosition(pn.boxes, b);
        scr.box(a.x, a.y, a.x + pn.boxes[b].w, a.y + pn.boxes[b].h, s.keyBoxFrame);
    }

    // Captions of the value fields, each in eight cells; the values are then
    // written just after the caption.
    s.panelOption.font = s.tallFont;
    s.panelOption.bg = s.windowBackground;
    for (int k = kBoxSpeed; k <= kBoxResets; ++k) {
        BoxRec& b = pn.boxes[k];
        for (int j = 0; j < b.textCount; ++j) {
            BoxText& t = b.text[j];
            if (screenMode != 0) gfx::drawString(scr, t.str, 8, b.x + t.tx, b.y + t.ty, s.panelOption);
            if (k <= kBoxDelay) t.tx += gfx::textWidth(s.panelOption, static_cast<int>(std::strlen(t.str)));
        }
    }

    thirdSystemPanel(p, g);  // after the captions: opt is set for them
    dialogPanel(p);
}

}  // namespace lw
