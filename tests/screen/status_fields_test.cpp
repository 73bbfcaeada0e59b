#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "gfx/text.h"
#include "screen/screen_modes.h"
#include "screen/status_fields.h"
#include "support/harness.h"
#include "support/panel_text.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

// The background of the panel's text.
constexpr gfx::Color kPaper = kWindowBackground;
// Painted around a field before a writer runs, to see which pixels it drew.
constexpr gfx::Color kMarker = gfx::allocColor(201, 33, 177);

using Writer = void (*)(lw::Program&);

// One value field of mode 3: the state set, the writer run, and what must
// then stand at the value place (box x + value offset, box y + value offset,
// 4 pixels lower for the 8x8 fields).
struct FieldCase {
    const char* name;
    void (*set)(lw::Program&);
    Writer writer;
    int x, y;
    int fontHeight;
    const char* shown;  // exactly the cells drawn
};

// Mode 3: boxes 100 x 50 at x = column * 102, y = 404 + row * 52; value
// places after the captions at c0 = 28 plus 8 pixels a caption character.
// Box 12 (column 4, row 0): v at (408 + 28 + 16, 404 + 1), c at
// (452, 404 + 16 + 4), b at (452, 404 + 31). Box 13 (4, 1): or at
// (408 + 28 + 24, 456 + 17). Box 14 (4, 2): dt at (460, 508 + 17). Box 15
// (5, 0): nhp at (510 + 28 + 32, 404 + 17). Box 16 (5, 1): dly at (570, 473).
void none(lw::Program&) {}
void writeSpeedS1(lw::Program& p) { lw::writeSpeed(p, 1); }
const FieldCase kFields[] = {
    {"v at start", none, writeSpeedS1, 452, 405, 16, "0.0000"},
    {"b at start", none, writeSpeedS1, 452, 435, 16, "1.0000"},
    {"v negative takes a character", [](lw::Program& p) { p.motion.s1.v = -0.02; }, writeSpeedS1, 452, 405, 16,
     "-0.020"},
    {"v positive", [](lw::Program& p) { p.motion.s1.v = 0.3; }, writeSpeedS1, 452, 405, 16, "0.3000"},
    {"b cut to six", [](lw::Program& p) { p.motion.s1.beta = 0.999984; }, writeSpeedS1, 452, 435, 16, "0.9999"},
    {"c with its closing blank", none, lw::writeWaveSpeed, 452, 424, 8, "5.000 "},
    {"or at start", none, lw::writeRedPoint, 460, 473, 16, "0.000"},
    {"or negative", [](lw::Program& p) { p.motion.redPoint = -1.5; }, lw::writeRedPoint, 460, 473, 16, "-1.50"},
    {"or cut to five", [](lw::Program& p) { p.motion.redPoint = 12.345; }, lw::writeRedPoint, 460, 473, 16, "12.34"},
    {"dt at start", none, lw::writeTimeStep, 460, 525, 16, ".0025"},
    {"dt smallest", [](lw::Program& p) { p.motion.chosenDt = 0.0001; }, lw::writeTimeStep, 460, 525, 16, ".0001"},
    {"dt larger", [](lw::Program& p) { p.motion.chosenDt = 0.0125; }, lw::writeTimeStep, 460, 525, 16, ".0125"},
    {"dt of one keeps its digit", [](lw::Program& p) { p.motion.chosenDt = 1.0; }, lw::writeTimeStep, 460, 525, 16,
     "1.000"},
    {"dt cut to five", [](lw::Program& p) { p.motion.chosenDt = 12.5; }, lw::writeTimeStep, 460, 525, 16, "12.50"},
    {"dt shows the chosen step while paused",
     [](lw::Program& p) {
         p.motion.dt = 0;
         p.motion.chosenDt = 0.0031;
     },
     lw::writeTimeStep, 460, 525, 16, ".0031"},
    {"nhp at start", none, lw::writeHalfPeriods, 570, 421, 16, "2   "},
    {"nhp two digits", [](lw::Program& p) { p.waves.halfPeriods = 12; }, lw::writeHalfPeriods, 570, 421, 16, "12  "},
    {"nhp of the compression show",
     [](lw::Program& p) {
         p.shows.showIndex = lw::kShowCompression;
         p.shows.planeWave = false;
         p.shows.compressionNodes = 1;
         p.waves.halfPeriods = 7;
     },
     lw::writeHalfPeriods, 570, 421, 16, "1   "},
    {"nhp of the compression show with the plane wave",
     [](lw::Program& p) {
         p.shows.showIndex = lw::kShowCompression;
         p.shows.planeWave = true;
         p.shows.compressionNodes = 1;
         p.waves.halfPeriods = 7;
     },
     lw::writeHalfPeriods, 570, 421, 16, "7   "},
    {"nhp of another plane show",
     [](lw::Program& p) {
         p.shows.showIndex = lw::kShowSurface;
         p.shows.compressionNodes = 1;
         p.waves.halfPeriods = 7;
     },
     lw::writeHalfPeriods, 570, 421, 16, "7   "},
    {"dly at start", none, lw::writeFrameDelay, 570, 473, 16, "0   "},
    {"dly largest", [](lw::Program& p) { p.loop.frameDelay = 250000; }, lw::writeFrameDelay, 570, 473, 16, "250 "},
    {"dly counts whole steps", [](lw::Program& p) { p.loop.frameDelay = 1999; }, lw::writeFrameDelay, 570, 473, 16,
     "1   "},
    {"dly with another step",
     [](lw::Program& p) {
         p.loop.frameDelayStep = 500;
         p.loop.frameDelay = 250000;
     },
     lw::writeFrameDelay, 570, 473, 16, "500 "},
};

// Each writer draws exactly its cells at its place, nothing around them: a
// short value is padded with blanks over whatever stood there, a long one is
// cut.
TEST(StatusFields, EachWriterDrawsItsCellsAtItsPlace) {
    Harness h;
    for (const FieldCase& c : kFields) {
        SCOPED_TRACE(c.name);
        h.p.motion.s1.v = 0;
        h.p.motion.s1.beta = 1;
        h.p.motion.redPoint = 0;
        h.p.motion.chosenDt = h.p.motion.dt = 0.0025;
        h.p.waves.halfPeriods = 2;
        h.p.shows.showIndex = lw::kShowString;
        h.p.shows.planeWave = false;
        h.p.shows.compressionNodes = 2;
        h.p.loop.frameDelay = 0;
        h.p.loop.frameDelayStep = 1000;
        c.set(h.p);

        const int n = static_cast<int>(std::strlen(c.shown));
        gfx::Context& scr = h.gx.screen();
        const int x1 = c.x - 8, y1 = c.y - 4, x2 = c.x + (n + 1) * 8 - 1, y2 = c.y + c.fontHeight + 3;
        scr.filledBox(x1, y1, x2, y2, kMarker);
        c.writer(h.p);
        EXPECT_EQ(readAt(scr, c.x, c.y, n, c.fontHeight), c.shown);
        EXPECT_EQ(countOtherOutside(scr, x1, y1, x2, y2, kMarker, c.x, c.y, 8 * n, c.fontHeight), 0);
    }
}

// The fields as the mode entry leaves them.
TEST(StatusFields, WrittenByTheModeEntry) {
    Harness h;
    const gfx::Context& scr = h.gx.screen();
    EXPECT_EQ(readAt(scr, 452, 405, 6, 16), "0.0000");
    EXPECT_EQ(readAt(scr, 452, 424, 6, 8), "5.000 ");
    EXPECT_EQ(readAt(scr, 452, 435, 6, 16), "1.0000");
    EXPECT_EQ(readAt(scr, 460, 473, 5, 16), "0.000");
    EXPECT_EQ(readAt(scr, 460, 525, 5, 16), ".0025");
    EXPECT_EQ(readAt(scr, 570, 421, 4, 16), "2   ");
    EXPECT_EQ(readAt(scr, 570, 473, 4, 16), "0   ");
    // The captions stand just before the values.
    EXPECT_EQ(readAt(scr, 436, 405, 2, 16), "v=");
    EXPECT_EQ(readAt(scr, 538, 421, 4, 16), "nhp=");
    EXPECT_EQ(readAt(scr, 538, 473, 4, 16), "dly=");
    EXPECT_EQ(readAt(scr, 436, 525, 3, 16), "dt=");
}

// The third system's fields, box 71 in column 7: in mode 4 all in the 8x8
// font 4 pixels lower and c as a single character; in mode 3 the speeds in
// the 8x16 font and c as three characters.
TEST(StatusFields, ThirdSystemFieldsInModes4And3) {
    const struct {
        int screenMode;
        int x, yv, yc, yb;
        int speedFont;
        const char* c;
    } cases[] = {
        // Mode 4: boxes 89 x 42, box 71 at (7 * 91, 404), c0 = 25; v= at
        // ty 1, c= at (42 - 4)/3 + 1 = 13, b= at 25.
        {4, 637 + 25 + 16, 405 + 4, 404 + 13 + 4, 404 + 25 + 4, 8, "5"},
        // Mode 3: box 71 at (714, 404), c0 = 28; ty 1, 16 and 31.
        {3, 714 + 28 + 16, 405, 404 + 16 + 4, 404 + 31, 16, "5.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.screenMode));
        Harness h;
        lw::enterScreenMode(h.p, c.screenMode);
        ASSERT_EQ(h.p.screen.screenMode, c.screenMode);
        h.p.motion.s2.v = 0.1;
        h.p.motion.s2.beta = 0.5;
        gfx::Context& scr = h.gx.screen();
        scr.filledBox(c.x - 8, 404, c.x + 7 * 8 - 1, 404 + 40, kMarker);
        lw::writeSpeed(h.p, 2);
        lw::writeWaveSpeedS2(h.p, c.screenMode);
        EXPECT_EQ(readAt(scr, c.x, c.yv, 6, c.speedFont), "0.1000");
        EXPECT_EQ(readAt(scr, c.x, c.yb, 6, c.speedFont), "0.5000");
        EXPECT_EQ(readAt(scr, c.x, c.yc, static_cast<int>(std::strlen(c.c)), 8), c.c);
        // Nothing past the c value's cells: its format is cut.
        const int n = static_cast<int>(std::strlen(c.c));
        EXPECT_EQ(countOtherIn(scr, c.x + 8 * n, c.yc, c.x + 6 * 8 - 1, c.yc + 7, kMarker), 0);
        // The panel text is left in the 8x16 font.
        EXPECT_EQ(h.p.screen.panelOption.font, &gfx::font8x16());
    }
}

// The four caption lines of each show, as the program must show them (code
// page 437: 0x82 is e acute).
TEST(ShowCaptions, TextOfEveryShow) {
    const char* const want[7][4] = {
        {"Show 1/7.", "Onde sur ligne.", "x(t) et y(t) sont ", "ind\x82pendants. "},
        {"2/7,onde de l'espace.", "Vue sur une ligne.", "Onde centrale. x(t),", "y(t) ind\x82pendants."},
        {"3/7,onde de l'espace.", "Vue sur une grille.", "x(t) et y(t) sont", "ind\x82pendants."},
        {"4/7,onde compression.", "Vue sur grille.", "Si centrale,utiliser", "x,X,y,Y.0-b inactifs."},
        {"Show 5/7,", "onde de l'espace.", "Ici z(t)=x(t)+y(t).", " "},
        {"Show 6/7,", "onde de l'espace.", "z(t)=x(t)+y(t)", "Petit \x82" "cran."},
        {"Show 7/7,", "onde de l'espace.", "z(t)=x(t)+y(t).", "Nuances gris."},
    };
    for (int s = 0; s < 7; ++s)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(lw::kShowCaptions[s][i]), want[s][i]) << s << " " << i;
}

// writeShowCaption clears its area right of box 19 and writes the show's four lines
// there, 9 pixels apart in the 8x8 font. A long caption followed by a short
// one leaves nothing of the long one behind.
TEST(ShowCaptions, WrittenRightOfBox19AndClearedFirst) {
    const struct {
        int screenMode, x, y;
    } cases[] = {
        {3, 612 + 100 + 2, 456 + 1},  // box 19: column 6, row 1 of 100 x 50 boxes
        {4, 546 + 89 + 2, 448 + 1},   // 89 x 42 boxes: (6 * 91, 404 + 44)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.screenMode));
        Harness h;
        lw::enterScreenMode(h.p, c.screenMode);
        gfx::Context& scr = h.gx.screen();
        const int right = scr.width() - 1;
        const int bottom = c.y + 4 * 8 + 2;

        h.p.shows.showIndex = lw::kShowCompression;  // the longest lines, 21 characters
        lw::writeShowCaption(h.p, c.screenMode);
        // In mode 4 the window's edge cuts the last cell.
        const int fit = std::min(21, (right + 1 - c.x) / 8);
        EXPECT_EQ(readAt(scr, c.x, c.y, fit, 8), std::string("4/7,onde compression.").substr(0, fit));
        EXPECT_EQ(readAt(scr, c.x, c.y + 27, fit, 8), std::string("x,X,y,Y.0-b inactifs.").substr(0, fit));

        // Marks just outside the area must survive; the area is cleared.
        scr.hline(c.x, right, c.y - 1, kMarker);
        scr.hline(c.x, right, bottom + 1, kMarker);
        scr.vline(c.x - 1, c.y, bottom, kMarker);
        scr.filledBox(c.x + 200, c.y, right, bottom, kMarker);

        h.p.shows.showIndex = lw::kShowSurface;
        lw::writeShowCaption(h.p, c.screenMode);
        EXPECT_EQ(readAt(scr, c.x, c.y, 9, 8), "Show 5/7,");
        EXPECT_EQ(readAt(scr, c.x, c.y + 9, 17, 8), "onde de l'espace.");
        EXPECT_EQ(readAt(scr, c.x, c.y + 18, 19, 8), "Ici z(t)=x(t)+y(t).");
        EXPECT_EQ(readAt(scr, c.x, c.y + 27, 1, 8), " ");
        // Past each short line, the area holds nothing but its background.
        const int ends[4] = {9, 17, 19, 1};
        int leftover = 0;
        for (int i = 0; i < 4; ++i)
            for (int y = c.y + 9 * i; y < c.y + 9 * i + 9 && y <= bottom; ++y)
                for (int x = c.x + 8 * ends[i]; x <= right; ++x) leftover += scr.pixel(x, y) != kPaper;
        for (int x = c.x; x <= right; ++x) leftover += scr.pixel(x, bottom - 1) != kPaper;
        EXPECT_EQ(leftover, 0);
        int kept = 0;
        for (int x = c.x; x <= right; ++x) kept += (scr.pixel(x, c.y - 1) == kMarker) + (scr.pixel(x, bottom + 1) == kMarker);
        for (int y = c.y; y <= bottom; ++y) kept += scr.pixel(c.x - 1, y) == kMarker;
        EXPECT_EQ(kept, 2 * (right - c.x + 1) + (bottom - c.y + 1));
    }
}

}  // namespace
}  // namespace lwtest
