#include "screen/function_plot.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/context.h"
#include "gfx/text.h"
#include "state/constants.h"
#include "state/program.h"

namespace lw {
namespace {

// A pixel coordinate for the drawing calls: truncated, and kept far off the
// panel when a profile gives something huge (or not a number).
int px(double v) {
    if (!(v > -1e6)) return -1000000;
    if (v > 1e6) return 1000000;
    return static_cast<int>(v);
}

// The caption of the kind of wave shown.
const char* waveKind(const ShowState& sh) {
    const char* kind = sh.showIndex == kShowString ? "Line wave" : "Central wave";
    if (sh.showIndex == kShowCentralLine) kind = "Cental w. on line";
    if (sh.planeWave) kind = "Plane wave";
    return kind;
}

void drawString(gfx::Context& c, const char* text, int x, int y, const gfx::TextOption& o) {
    gfx::drawString(c, text, static_cast<int>(std::strlen(text)), x, y, o);
}

// The current slot's forward component at t = 0 against the distance u: the
// transverse curve, the longitudinal one when the slot has one, and where the
// string really is (shows 1/7 to 3/7) or the sum those shows display (4/7 to
// 7/7).
void drawProfiles(gfx::Context& c, const Program& p, double sx, double sy, double mid, double umax) {
    const ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    const WaveState& w = p.waves;
    const bool plane = sh.planeWave;
    const double m = plane ? 3.0 : 1.0;
    const double rx = plane ? sh.planeFactorX : sh.factorX;
    const double ry = plane ? sh.planeFactorY : sh.factorY;
    const int currentSlot = w.currentSlot;
    const int lx = w.xProfiles[currentSlot];
    const bool longitudinal = lx != kZeroProfile;
    const gfx::Color transverse = longitudinal ? s.defaultBackground : s.textColour;
    for (double u = 0; u < umax; u += 0.025) {
        const double Y = w.f(currentSlot, currentSlot, -u) * m;
        const double X = w.f(lx, currentSlot, -u) * m;
        const int c1 = px(u * sx) + 3;
        c.plot(c1, px(mid - Y * ry * sy), transverse);
        if (longitudinal) {
            c.plot(c1, px(mid - X * rx * sy), s.clockColour);
            if (sh.showIndex < 3) c.plot(px((X * rx + u) * sx) + 3, px(mid - Y * ry * sy), s.textColour);
        }
        if (sh.showIndex > 2) c.plot(c1, px(mid - (X * rx + Y * ry) * sy), s.textColour);
    }
}

// The radial displacement of the central compression wave against the
// radius, from just off the centre.
void drawCompressionProfile(gfx::Context& c, const Program& p, double sx, double sy, double mid, double umax) {
    const ShowState& sh = p.shows;
    const double om = sh.omega;
    for (double u = sh.epsilon; u < umax; u += 0.025) {
        const double value = 3 * (std::sin(om * u) / u - om * std::cos(om * u)) / u;
        c.plot(px(u * sx) + 3, px(mid - value * sh.compressionAmplitude * sy), p.screen.textColour);
    }
}

}  // namespace

void drawFunctionPlot(Program& p, int screenMode) {
    if (screenMode <= 2) return;  // the small modes have no plot panel
    ScreenState& s = p.screen;
    const ShowState& sh = p.shows;
    gfx::Context& c = s.plotContext;
    const int lng = static_cast<int>(s.plotWidth);
    const int haut = static_cast<int>(s.plotHeight);
    const double sy = s.plotHeight / 8;
    const double sx = s.plotWidth / 15;  // the panel spans 15 units
    const double mid = s.plotHeight / 2;
    const double umax = (s.plotWidth - 3) / sx;

    c.clear(s.miniatureBackground);
    c.box(0, 0, lng - 1, haut - 1, s.waveBoxFrame);

    char text[32];
    std::snprintf(text, sizeof text, "%s", tr(p, waveKind(sh)));
    drawString(c, text, 5, 2, s.gridOption);
    if (p.autoshow.showRunning) {
        gfx::TextOption red = s.gridOption;
        red.fg = s.redColour;
        drawString(c, tr(p, "Automatic show"), 5, haut - 10, red);
    }

    c.hline(3, lng - 3, static_cast<int>(mid), s.textColour);
    c.vline(3, 3, haut - 3, s.textColour);

    if (sh.showIndex == kShowCompression && !sh.planeWave) {
        drawCompressionProfile(c, p, sx, sy, mid, umax);
    } else {
        drawProfiles(c, p, sx, sy, mid, umax);
    }
    if (sh.planeWave) {
        // The direction of the plane wave, three units long.
        c.line(4, static_cast<int>(mid), static_cast<int>(sh.cosPlaneAngle * 3 * sx) + 4,
               static_cast<int>(mid - sh.sinPlaneAngle * 3 * sx), s.redColour);
    }

    gfx::Context& scr = p.scr();
    const int x0 = static_cast<int>(s.plotX);
    const int ydraw = static_cast<int>(s.plotY);
    gfx::bitBlt(scr, x0, ydraw, c, 0, 0, lng - 1, haut - 1);

    // The angle field just below the panel, cleared whether or not it is
    // written: switching the plane wave off leaves it empty.
    const int y0 = haut + ydraw + 1;
    const int y1 = y0 + gfx::textHeight(s.captionOption, 1) + 2;
    scr.setClipBox(x0, y0, x0 + lng, y1);
    scr.clearClipBox(s.windowBackground);
    scr.resetClipBox();
    if (sh.planeWave) {
        gfx::TextOption deg = s.angleOption;
        deg.fg = s.greyRamp[200];
        std::snprintf(text, sizeof text, "%d\xF8", R(sh.planeAngle * 180 / pi));
        drawString(scr, text, x0, y0, deg);
    }
}

}  // namespace lw
