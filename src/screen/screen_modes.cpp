#include "screen/screen_modes.h"

#include <cstdlib>

#include "gfx/color.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_panel.h"
#include "screen/function_plot.h"
#include "screen/help_text.h"
#include "screen/status_fields.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/compression.h"
#include "wave/show_switch.h"
#include "wave/wave_table.h"

namespace lw {
namespace {

// Rows, centres and origins of the wave area for the mode; the observer no
// longer follows S1.
void layout(ScreenState& s, MotionState& m, const ShowState& sh, int md) {
    s.hpl = md == 0 ? 2.0 : 3.0;
    s.width = widt(md);
    s.height = heigh(md);
    computeLayouts(s, heigh(md));
    takeTwoSystemRows(s, m);
    m.followsv = 0;
    s.width = static_cast<int>(static_cast<int>(s.width / sh.wgrid) * sh.wgrid);
    s.milecw = s.width / 2;
    s.milech = s.height / 2;
    resetOrigins(s);
}

// The compression wave must fit the wave area; each smaller count is written
// as it is tried.
void fitCompression(Program& p) {
    ShowState& sh = p.shows;
    computeCompressionRadius(sh, p.waves.ux);
    while (2 * sh.lgh0compp > p.screen.width - 1) {
        sh.nperiodcomp -= 1;
        ecritnperiod(p);
        computeCompressionRadius(sh, p.waves.ux);
    }
}

void allocateColours(ScreenState& s) {
    using gfx::allocColor;
    s.noir = allocColor(0, 0, 0);
    s.bk = allocColor(0, 0, 140);
    s.coul = allocColor(255, 255, 255);
    s.coul1 = allocColor(255, 0, 0);
    s.coul2 = allocColor(255, 200, 0);
    s.blanc = allocColor(255, 255, 255);
    s.coulbox = allocColor(120, 100, 100);
    s.coulkey = allocColor(0, 150, 150);
    s.coulbkbox = allocColor(0, 50, 20);
    s.coulinbox = allocColor(128, 128, 128);
    s.coulclk = allocColor(140, 100, 40);
    s.coulu = s.coulinbox;
    s.coulforinvert = allocColor(0, 255, 0);
    s.bkw = s.bk;
    s.scoulv = s.scoul = s.coulv = s.coul;
    s.coulfond = allocColor(0, 0, 60);
    s.coulbkbta = {s.bk, s.coulinbox};
    s.coulfgbta = {s.coulinbox, s.coulforinvert};
    s.coulbkbtfct = {s.coulbkbox, s.coulbox};
    s.coulfgbtfct = {s.coulinbox, s.coulforinvert};

    // Grey ramp: black below, white above, as many greys between as the
    // palette has room for.
    for (int i = 0; i <= 126; ++i) s.griscol[i] = s.noir;
    for (int i = 129; i <= 255; ++i) s.griscol[i] = s.blanc;
    const gfx::ColorInfo info = gfx::colorInfo();
    const int used = info.ncolors - info.nfree;
    int n = (256 - used) / 2 + 1;
    if (std::abs(n) > 127) n = 127;
    for (int i = 0; i < n; ++i) {
        s.griscol[128 + i] = allocColor(128 + i, 128 + i, 128 + i);
        s.griscol[128 - i] = allocColor(128 - i, 128 - i, 128 - i);
    }
}

}  // namespace

void grtextinitoptions(ScreenState& s) {
    using gfx::TextDirection;
    using gfx::TextVAlign;
    s.fonte = &gfx::font8x16();
    s.fonte2 = &gfx::font8x8();
    s.petitefonte = &gfx::font6x8();
    s.opt = gfx::TextOption{s.fonte, s.coulinbox, s.coulbkbox, TextDirection::Right, TextVAlign::Top};
    s.optd = s.opt;
    s.optd.font = s.fonte2;
    s.optd.bg = s.coulfond;
    s.optc = s.opt;
    s.optc.font = s.fonte2;
    s.optc.fg = s.coulclk;
    s.optc.bg = s.bkw;
    s.optc.direction = TextDirection::Up;
    s.optc.valign = TextVAlign::Bottom;
    s.optu = s.optc;
    s.optu.fg = s.coulu;
    s.optu.valign = TextVAlign::Top;
    s.optbcw = s.opt;
    s.optdrwxy = s.optd;
    s.optdrwxy.bg = s.coulbkbox;
    s.optview = s.optd;
    s.optdegr = s.optview;
    s.optdegr.font = s.petitefonte;
}

void grinitmouse(Program& p, int md) {
    ScreenState& s = p.screen;
    s.ismouse = p.gx.mouseDetect() ? 1 : 0;
    if (s.ismouse == 0) return;
    p.gx.mouseInit(512);
    // The pointer stays in the panel area below the wave area.
    p.gx.mouseSetLimits(0, heigh(md) + 12, widt(md) - 1, scrh(md) - 1);
    p.gx.mouseSetColors(s.coul2, s.noir);
    p.gx.mouseDisplayCursor();
    p.gx.mouseWarp(widt(md) / 2, (scrh(md) + heigh(md)) / 2);
}

void ecran(Program& p, int md) {
    ScreenState& s = p.screen;
    s.md = md;
    p.panel.isbtinvert.fill(0);
    // A box held with the mouse is let go: the panel is drawn again unlit, and
    // the button coming up later must not light it.
    p.panel.inwbcd = -1;
    p.panel.scdtime = 0;
    layout(s, p.motion, p.shows, md);
    s.reduix = reductabmodex(md);
    s.reduiy = reductabmodey(md);
    effectiveFactors(s, p.shows, p.waves);
    s.origin = s.originshow[p.shows.whatisshow];
    computeMaxPeriods(p.waves, s.width);
    fitCompression(p);
    s.title = md == 0 ? tr(p, "Use keys in this mode. F4 standard mode.") : "Brovantic:Tolmanek.";

    // Leaving the previous mode: the mouse is shut down, the contexts go.
    p.gx.mouseUninit();
    s.sg = gfx::Context();
    p.panel.sbt = gfx::Context();
    p.panel.sbtcw = gfx::Context();
    p.panel.ssbtcw = gfx::Context();
    p.panel.sbtT = gfx::Context();
    p.panel.ssbtT = gfx::Context();

    p.gx.setMode(kModes[md].windowWidth, kModes[md].windowHeight);
    allocateColours(s);
    p.scr().clear(s.coulfond);
    // The title starts on the last row of the wave area; the first frame's
    // copy covers its top pixel row.
    gfx::textXY(p.scr(), 0, heigh(md) - 1, s.title, s.coulinbox, s.coulfond);
    grtextinitoptions(s);
    boxesdraw(p, md);
    if (md != 0) {
        ecritc(p);
        ecritvb(p, 1);
        ecritorr(p);
        ecritdt(p);
        ecritnperiod(p);
        ecritdelai(p);
    }
    showSettingBoxes(p);

    s.sg = gfx::Context(s.width, s.height);
    s.sg.trackDamage(true);  // each frame clears and copies what it drew

    if (md > 2) {
        // The function plot panel stands to the right of the component keys.
        const BoxRec& b20 = p.panel.bt[kBoxComponents];
        s.xdfctdraw = b20.x + b20.w + 2;
        s.ydfctdraw = b20.y;
        s.fctdrawlong = widt(md) - s.xdfctdraw;
        if (md == 3) s.fctdrawlong /= 2;
        s.fctdrawhaut = 2 * b20.h + 3;
        s.drawxyfctcontext = gfx::Context(static_cast<int>(s.fctdrawlong), static_cast<int>(s.fctdrawhaut));
    }

    grinitmouse(p, md);
    placeDistanceCaptions(p, md);
    ecritsurecran(p, md, 0);
    drawxyfct(p, md);
    if (md > 2) ecritview(p, md);
}

}  // namespace lw
