/*
 * Keeps two sets of rows for the system lines and copies one of them into the rows in use, mids
 * and midv, which the shows read. computeLayouts must fill both sets before either is taken. The
 * distance readings work in a similar way: placeDistanceCaptions stores their columns and row in
 * the screen state, and the later caption, blanking and value calls look them up through
 * distancePlace, so it has to run first.
 */
#include "screen/wave_area_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/text.h"
#include "screen/box_names.h"
#include "shows/clocks.h"

namespace lw {
namespace {

constexpr const char* s0s1distance = "S0 S1 red pts dist.=";
constexpr const char* s0s2distance = "S0 S2 red pts dist.=";

// Caption and value of one system's distance.
struct DistancePlace {
    const char* caption;
    int xs, x, y;  // caption column, value column, row
};

DistancePlace distancePlace(const ScreenState& s, int system) {
    if (system == 2) return {s0s2distance, s.xsdistance2, s.xdistance2, s.ydistance2};
    return {s0s1distance, s.xsdistance, s.xdistance, s.ydistance};
}

}  // namespace

// A height of 480 gives rows 160 and 320 for two systems, and 240, 360 and 120 for S0, S1 and S2.
void computeLayouts(ScreenState& s, int height) {
    const int h = height;
    s.smids = h / 2 - h / 6;
    s.smidv = h / 2 + h / 6;
    s.sTmids = h / 2;
    s.sTmidv = h / 2 + h / 4;
    s.sTmidvT = h / 2 - h / 4;
}

void takeTwoSystemRows(ScreenState& s, MotionState& m) {
    s.mids = s.smids;
    m.s1.midv = s.smidv;
}

void takeThreeSystemRows(ScreenState& s, MotionState& m) {
    s.mids = s.sTmids;
    m.s1.midv = s.sTmidv;
    m.s2.midv = s.sTmidvT;
}

// Saving comes first, because taking the other layout overwrites mids and S1's midv. S2 has no row
// in the two-system layout, so nothing of it is saved here.
void switchToThreeSystemRows(ScreenState& s, MotionState& m) {
    s.smidv = m.s1.midv;
    s.smids = s.mids;
    takeThreeSystemRows(s, m);
}

void switchToTwoSystemRows(ScreenState& s, MotionState& m) {
    s.sTmids = s.mids;
    s.sTmidv = m.s1.midv;
    s.sTmidvT = m.s2.midv;
    takeTwoSystemRows(s, m);
}

void resetOrigins(ScreenState& s) {
    // Fills every entry, the string's included, so the quarter width has to be set afterwards.
    for (double& o : s.originshow) o = s.width / 2;
    s.originshow[0] = s.width / 4;
}

void placeDistanceCaptions(Program& p, int md) {
    ScreenState& s = p.screen;
    const int w0 = p.panel.bt[kBoxWave0].w;
    s.xsdistance = 3 * w0 + w0 / 2;
    // The value starts two pixels after twenty cells, the same count drawDistanceCaption draws;
    // the two must change together.
    s.xdistance = s.xsdistance + 2 + gfx::textWidth(s.optd, 20);
    s.ydistance = heigh(md) + 2;
    s.xsdistance2 = 6 * w0 + w0 / 3;
    s.xdistance2 = s.xsdistance2 + 2 + gfx::textWidth(s.optd, 20);
    s.ydistance2 = heigh(md) + 2;
    if (md != 0 && p.clocks.nclk != 0) {
        drawDistanceCaption(p, 1);
        if (p.motion.thirds != 0) drawDistanceCaption(p, 2);
    }
}

void drawDistanceCaption(Program& p, int system) {
    const DistancePlace d = distancePlace(p.screen, system);
    // Twenty cells before the value; a shorter translation ends in blanks.
    char cells[20];
    std::memset(cells, ' ', sizeof cells);
    const char* caption = tr(p, d.caption);
    // A longer translation is cut at twenty bytes. The array has no terminator, hence the explicit
    // length when drawing.
    std::memcpy(cells, caption, std::min(std::strlen(caption), sizeof cells));
    gfx::drawString(p.scr(), cells, 20, d.xs, d.y, p.screen.optd);
}

void blankDistanceCaption(Program& p, int system) {
    static const char kBlank[] = "                                   ";  // 35 blanks
    const DistancePlace d = distancePlace(p.screen, system);
    // Thirty-five cells reach past the caption's twenty and the value's eight, so both are wiped
    // at once.
    gfx::drawString(p.scr(), kBlank, 35, d.xs, d.y, p.screen.optd);
}

void drawDistanceValues(Program& p) {
    const MotionState& m = p.motion;
    if (p.clocks.nclk == 0 || p.screen.md == 0) return;
    // Eight blanks after the number wipe the digits of a longer earlier value.
    char text[64];
    for (int system : {1, 2}) {
        const MovingSystem& s = m.system(system);
        if (system == 2 && s.nohidesv == 0) continue;
        // The system's red point is at xv + beta * orr and S0's at orr; this is their signed
        // difference. With beta 0.8, orr 5 and xv 3 it is -1 + 3, shown as 2.00.
        formatReading(text, sizeof text, "%.2f        ", (s.beta - 1) * m.orr + s.xv);
        const DistancePlace d = distancePlace(p.screen, system);
        gfx::drawString(p.scr(), text, 8, d.x, d.y, p.screen.optd);
    }
}

}  // namespace lw
