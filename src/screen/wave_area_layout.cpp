/*
 * Keeps the rows of the systems' lines, the starting origins of the shows, and the distance
 * readings below the wave area. The row functions hold one set of rows for two systems and one for
 * three, and copy the set in use into the live fields. placeDistanceCaptions must run before the
 * other distance functions, which read the columns and row it stores.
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

// Both captions are exactly 20 characters, the width that the value columns and
// drawDistanceCaption count on.
constexpr const char* kS1DistanceCaption = "S0 S1 red pts dist.=";
constexpr const char* kS2DistanceCaption = "S0 S2 red pts dist.=";

// Caption and value of one system's distance.
struct DistancePlace {
    const char* caption;
    int xs, x, y;  // caption column, value column, row
};

DistancePlace distancePlace(const ScreenState& s, int system) {
    if (system == 2) return {kS2DistanceCaption, s.s2DistanceCaptionX, s.s2DistanceValueX, s.s2DistanceY};
    return {kS1DistanceCaption, s.s1DistanceCaptionX, s.s1DistanceValueX, s.s1DistanceY};
}

}  // namespace

// For a height of 480 the two-system rows are 160 and 320, and the three-system rows are 240 for
// S0, 360 for S1 and 120 for S2.
void computeLayouts(ScreenState& s, int height) {
    const int h = height;
    s.twoSystemS0Row = h / 2 - h / 6;
    s.twoSystemS1Row = h / 2 + h / 6;
    s.threeSystemS0Row = h / 2;
    s.threeSystemS1Row = h / 2 + h / 4;
    s.threeSystemS2Row = h / 2 - h / 4;
}

void takeTwoSystemRows(ScreenState& s, MotionState& m) {
    s.s0LineRow = s.twoSystemS0Row;
    m.s1.lineRow = s.twoSystemS1Row;
}

void takeThreeSystemRows(ScreenState& s, MotionState& m) {
    s.s0LineRow = s.threeSystemS0Row;
    m.s1.lineRow = s.threeSystemS1Row;
    m.s2.lineRow = s.threeSystemS2Row;
}

// The live rows are saved before they are overwritten, so rows changed meanwhile come back on the
// switch back. Call it only while the two-system rows are live, or the three-system rows would be
// saved in their place.
void switchToThreeSystemRows(ScreenState& s, MotionState& m) {
    s.twoSystemS1Row = m.s1.lineRow;
    s.twoSystemS0Row = s.s0LineRow;
    takeThreeSystemRows(s, m);
}

void switchToTwoSystemRows(ScreenState& s, MotionState& m) {
    s.threeSystemS0Row = s.s0LineRow;
    s.threeSystemS1Row = m.s1.lineRow;
    s.threeSystemS2Row = m.s2.lineRow;
    takeTwoSystemRows(s, m);
}

// Needs the final width: 640 puts the first show's origin at 160 and the others at 320.
void resetOrigins(ScreenState& s) {
    for (double& o : s.showOrigins) o = s.width / 2;
    s.showOrigins[0] = s.width / 4;
}

void placeDistanceCaptions(Program& p, int screenMode) {
    ScreenState& s = p.screen;
    // Columns scale with the wave box width, so the panel's boxes and smallOption must be set up
    // before this.
    const int w0 = p.panel.boxes[kBoxWave0].w;
    s.s1DistanceCaptionX = 3 * w0 + w0 / 2;
    s.s1DistanceValueX = s.s1DistanceCaptionX + 2 + gfx::textWidth(s.smallOption, 20);
    s.s1DistanceY = areaHeight(screenMode) + 2;
    s.s2DistanceCaptionX = 6 * w0 + w0 / 3;
    s.s2DistanceValueX = s.s2DistanceCaptionX + 2 + gfx::textWidth(s.smallOption, 20);
    s.s2DistanceY = areaHeight(screenMode) + 2;
    if (screenMode != 0 && p.clocks.clockCount != 0) {
        drawDistanceCaption(p, 1);
        if (p.motion.thirdSystemOn) drawDistanceCaption(p, 2);
    }
}

void drawDistanceCaption(Program& p, int system) {
    const DistancePlace d = distancePlace(p.screen, system);
    // Twenty cells before the value; a shorter translation ends in blanks.
    char cells[20];
    std::memset(cells, ' ', sizeof cells);
    const char* caption = tr(p, d.caption);
    // A translation longer than 20 bytes is cut, so it cannot run into the value.
    std::memcpy(cells, caption, std::min(std::strlen(caption), sizeof cells));
    gfx::drawString(p.scr(), cells, 20, d.xs, d.y, p.screen.smallOption);
}

void blankDistanceCaption(Program& p, int system) {
    // Caption, gap and value take 28 cells and 2 pixels, so 35 blanks wipe them all.
    static const char kBlank[] = "                                   ";  // 35 blanks
    const DistancePlace d = distancePlace(p.screen, system);
    gfx::drawString(p.scr(), kBlank, 35, d.xs, d.y, p.screen.smallOption);
}

void drawDistanceValues(Program& p) {
    const MotionState& m = p.motion;
    if (p.clocks.clockCount == 0 || p.screen.screenMode == kModeF1) return;
    // Eight blanks after the number wipe the digits of a longer earlier value.
    char text[64];
    for (int system : {1, 2}) {
        const MovingSystem& s = m.system(system);
        if (system == 2 && !s.visible) continue;
        // With beta 0.5, redPoint 100 and originX 60 the reading is -50 + 60 = 10.00.
        formatReading(text, sizeof text, "%.2f        ", (s.beta - 1) * m.redPoint + s.originX);
        const DistancePlace d = distancePlace(p.screen, system);
        gfx::drawString(p.scr(), text, 8, d.x, d.y, p.screen.smallOption);
    }
}

}  // namespace lw
