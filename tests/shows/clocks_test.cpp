// The clocks drawn in the wave area: each system's ticks, the time each of
// its clocks reads above them and the place from the units origin below,
// read back from the frame, flat in the line shows and projected in the
// surface views.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "commands/third_system_keys.h"
#include "display/events.h"
#include "shows/clocks.h"
#include "shows/surface_view.h"
#include "support/alloc_counter.h"
#include "support/line_harness.h"
#include "support/picture.h"
#include "support/pixels.h"
#include "wave/clocks.h"
#include "wave/motion.h"

namespace {

using lwtest::kNone;
using lwtest::Lines;

// Reads back text drawn upward: each character cell, from the bottom up,
// matched against the 256 glyphs drawn upward with the same option.
class UpTextReader {
public:
    explicit UpTextReader(gfx::TextOption o) : o_(o), sheet_(o.font->height, 256 * o.font->width) {
        o_.valign = gfx::TextVAlign::Bottom;
        char all[256];
        for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
        gfx::drawString(sheet_, all, 256, 0, sheet_.height() - 1, o_);
    }
    // n cells read upward from the bottom row y.
    std::string read(const gfx::Context& scr, int x, int y, int n) const {
        std::string s;
        for (int k = 0; k < n; ++k) s += cell(scr, x, y - k * o_.font->width);
        return s;
    }

private:
    char cell(const gfx::Context& scr, int x, int bottom) const {
        for (int code = 0x20; code < 0x7F; ++code)
            if (matches(scr, x, bottom, code)) return static_cast<char>(code);
        return '?';
    }
    bool matches(const gfx::Context& scr, int x, int bottom, int code) const {
        const int w = o_.font->width, h = o_.font->height;
        const int sheetBottom = sheet_.height() - 1 - code * w;
        for (int r = 0; r < w; ++r)
            for (int c = 0; c < h; ++c)
                if (scr.pixel(x + c, bottom - r) != sheet_.pixel(c, sheetBottom - r)) return false;
        return true;
    }
    gfx::TextOption o_;
    gfx::Context sheet_;
};

std::string reading(const char* format, double v) {
    char b[48];
    lw::formatReading(b, sizeof b, format, v);
    return b;
}

// Flat waves, so that only the lines and their marks cross the labels.
struct Clocks : Lines {
    Clocks() { components(kNone, kNone, kNone, kNone); }
    double row(int system) const { return system == 0 ? p.screen.s0LineRow : p.motion.system(system).lineRow; }
    int column(int system, double x) const {
        const double ux = p.waves.ux;
        const double off = system == 0 ? lw::Rd(ux * x)
                                       : lw::Rd(ux * (x - p.motion.redPoint) * p.motion.system(system).beta) +
                                             p.motion.system(system).redPointPixels;
        return static_cast<int>(lw::wrapColumn(p.screen, off));
    }
    // The time label of the clock at x of a system, as the frame drew it.
    std::string timeAt(int system, double x, int n) const {
        return UpTextReader(p.screen.clockOption).read(waveArea(), column(system, x) - 3, static_cast<int>(row(system)) - 15, n);
    }
    std::string unitAt(int system, double x, int n) const {
        const int top = static_cast<int>(row(system)) + 10;
        return UpTextReader(p.screen.unitOption).read(waveArea(), column(system, x) - 3, top + 8 * n - 1, n);
    }
};

TEST(ClockFormat, ARoundedZeroReadsWithoutItsSign) {
    EXPECT_EQ(reading("%.4f", -1e-17), "0.0000");
    EXPECT_EQ(reading("%.4f", -0.00004), "0.0000");
    EXPECT_EQ(reading("%.4f", -0.00005), "-0.0001");
    EXPECT_EQ(reading("%.2f", -2.5), "-2.50");
    EXPECT_EQ(reading("%.2f        ", -0.001), "0.00        ");
    EXPECT_EQ(reading("%.2f        ", -12.25), "-12.25        ");
}

// The reading by a number of decimals is the reading by its format, the
// mend of a rounded zero, its length and a cut text included.
TEST(ClockFormat, ByDecimalsReadsAsByFormat) {
    struct Case {
        int decimals;
        const char* format;
        double value;
    };
    const Case cases[] = {{4, "%.4f", -1e-17}, {4, "%.4f", -0.0},       {4, "%.4f", -0.00004},
                          {4, "%.4f", -0.00005}, {4, "%.4f", 0.03125}, {4, "%.4f", -9.99995},
                          {2, "%.2f", -0.004}, {2, "%.2f", -2.5},       {2, "%.2f", 1e300},
                          {4, "%.4f", -1e300}, {4, "%.4f", -HUGE_VAL}, {0, "%.0f", -0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (int size : {48, 5, 2}) {
            char want[48], got[48];
            const int wantLength = lw::formatReading(want, size, c.format, c.value);
            EXPECT_EQ(lw::formatReading(got, size, c.decimals, c.value), wantLength);
            EXPECT_STREQ(got, want) << size;
        }
    }
}

// After o every clock lying on a red point reads 0 in every system, however
// the systems move; the others read their system's time at their place.
TEST(ClockLabels, EveryClockOnTheRedPointReadsZeroAfterAlign) {
    Clocks h;
    h.press('T');
    for (int i = 0; i < 30; ++i) h.press(gfx::K_UP);
    for (int i = 0; i < 20; ++i) h.press('v');
    for (int i = 0; i < 16; ++i) h.press(gfx::K_RIGHT);  // redPoint 2
    h.p.motion.t = 1.7;
    h.press('o');
    h.press('k');
    h.p.motion.redPoint = 6;
    h.press('k');
    h.p.motion.redPoint = 2;
    h.press('u');  // S2's unit labels would cover S0's times
    lw::frame(h.p);
    for (int system : {0, 1, 2}) {
        SCOPED_TRACE(system);
        EXPECT_EQ(h.timeAt(system, 2, 6), "0.0000");
        const std::string want = reading("%.4f", lw::clockTime(h.p.motion, system, 6));
        EXPECT_EQ(h.timeAt(system, 6, static_cast<int>(want.size())), want);
    }
    EXPECT_EQ(h.timeAt(0, 6, 6), "0.0000");  // S0 reads the same everywhere
    EXPECT_LT(lw::clockTime(h.p.motion, 1, 6), -0.01);   // S1 moves right: ahead, it reads earlier
    EXPECT_GT(lw::clockTime(h.p.motion, 2, 6), 0.01);    // S2 moves left
}

// With S1 moving right its clocks further right read earlier times, falling by
// v/c^2 / beta per unit of S0 distance.
TEST(ClockLabels, AMovingSystemsClocksDisagreeAlongIt) {
    Clocks h;
    for (int i = 0; i < 40; ++i) h.press(gfx::K_UP);
    h.press('o');
    h.press('K');  // 0, 2.5, ... 10
    h.p.motion.t = 0.75;
    lw::frame(h.p);
    const lw::MovingSystem& s1 = h.p.motion.s1;
    ASSERT_GT(s1.v, 0.7);
    std::vector<double> read;
    for (int i = 0; i < h.p.clocks.clockCount; ++i) {
        const double x = h.p.clocks.clockPlaces[i];
        const std::string want = reading("%.4f", lw::clockTime(h.p.motion, 1, x));
        EXPECT_EQ(h.timeAt(1, x, static_cast<int>(want.size())), want) << x;
        read.push_back(lw::clockTime(h.p.motion, 1, x));
        EXPECT_EQ(h.timeAt(0, x, 6), "0.7500");
        const std::string unit = reading("%.2f", x);
        EXPECT_EQ(h.unitAt(1, x, static_cast<int>(unit.size())), unit);
    }
    for (std::size_t i = 1; i < read.size(); ++i) {
        // 2.5 units apart in S1 are 2.5 beta in S0.
        EXPECT_NEAR(read[i - 1] - read[i], 2.5 * s1.beta * s1.v / 25 / s1.beta, 1e-9);
    }
}

// Ticks in grey across each shown system's line; the labels go with their
// flags; the unit labels count from the units origin.
TEST(ClockLabels, TicksAndLabelsStandAtTheirPlaces) {
    Clocks h;
    h.p.motion.redPoint = 5;
    h.press('k');
    h.press('z');
    h.p.motion.redPoint = 7.5;
    h.press('k');
    h.p.motion.redPoint = 1;  // its red tick elsewhere
    lw::frame(h.p);
    const lw::ScreenState& s = h.p.screen;
    for (int system : {0, 1}) {
        SCOPED_TRACE(system);
        const int x = h.column(system, 7.5), y = static_cast<int>(h.row(system));
        for (int dy : {-3, -1, 1, 3}) EXPECT_COLOUR(h.at(x, y + dy), s.textColour) << dy;
        EXPECT_NOT_COLOUR(h.at(x, y - 4), s.textColour);
        EXPECT_EQ(h.unitAt(system, 5, 4), "0.00");
        EXPECT_EQ(h.unitAt(system, 7.5, 4), "2.50");
    }
    h.press('h');
    lw::frame(h.p);
    EXPECT_EQ(lwtest::countColour(h.waveArea(), s.clockColour), 0);
    EXPECT_EQ(h.unitAt(0, 7.5, 4), "2.50");
    h.press('u');
    lw::frame(h.p);
    EXPECT_EQ(h.unitAt(0, 7.5, 4), "    ");
    EXPECT_COLOUR(h.at(h.column(0, 7.5), static_cast<int>(s.s0LineRow) + 2), s.textColour);
    // A hidden system has no clocks.
    h.press('h');
    h.press('S');
    lw::frame(h.p);
    EXPECT_NOT_COLOUR(h.at(h.column(1, 7.5), static_cast<int>(h.row(1)) + 2), s.textColour);
    EXPECT_COLOUR(h.at(h.column(0, 7.5), static_cast<int>(s.s0LineRow) + 2), s.textColour);
}

// In the surface views the clocks stand in the projected plane, their ticks
// shortened with it.
TEST(ClockLabels, ProjectedInTheSurfaceViews) {
    for (int show : {4, 6}) {
        SCOPED_TRACE(show);
        Clocks h;
        for (int i = 0; i < 20; ++i) h.press(gfx::K_UP);
        while (h.p.shows.showIndex != show) h.press('L');
        h.p.motion.dt = 0;
        h.p.motion.redPoint = 2;
        h.press('k');
        h.press('z');
        // The clock block alone: the show's dots would cross the labels.
        lw::ScreenState& s = h.p.screen;
        s.waveArea.clear(s.areaBackground);
        lw::framePrelude(h.p.motion, h.p.waves, h.p.shows, h.p.screen);
        lw::drawClockBlock(h.p, h.p.screen.waveArea);
        // Shrunk by 0.4 in show 7/7, S1's time labels reach over S0's clocks.
        for (int system : {1, 0}) {
            if (show == 6 && system == 0) break;
            SCOPED_TRACE(system);
            const lw::ScreenPoint q = lw::project(h.p, h.column(system, 2), h.row(system), 0);
            const int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
            const double half = s.tickHalfHeight * h.p.shows.projectionScale;
            std::vector<int> tick;
            for (int r = static_cast<int>(q.y - half); r <= static_cast<int>(q.y + half); ++r) tick.push_back(r);
            ASSERT_GE(tick.size(), 3u);
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, s.textColour, y - 6, y + 6), tick);
            const std::string want = reading("%.4f", lw::clockTime(h.p.motion, system, 2));
            EXPECT_EQ(UpTextReader(s.clockOption).read(h.waveArea(), x - 3, y - 15, 6), want.substr(0, 6));
            EXPECT_EQ(UpTextReader(s.unitOption).read(h.waveArea(), x - 3, y + 10 + 31, 4), "0.00");
        }
    }
}

TEST(ClockBlock, NoFrameAllocatesWithAFullTable) {
    for (int show : {0, 2, 4}) {
        SCOPED_TRACE(show);
        Clocks h;
        lw::thirdSystem(h.p);
        for (int i = 0; i < 10; ++i) h.press(gfx::K_UP);
        while (h.p.shows.showIndex != show) h.press('L');
        lw::ClockState& k = h.p.clocks;
        k.clockCount = lw::kMaxClocks;
        for (int i = 0; i < k.clockCount; ++i) k.clockPlaces[i] = -20 + i * 0.16;
        h.p.motion.dt = 0.01;
        lw::frame(h.p);
        long n = 0;
        {
            lwtest::AllocationScope scope;
            for (int i = 0; i < 5; ++i) lw::frame(h.p);
            n = scope.count();
        }
        EXPECT_EQ(n, 0);
        EXPECT_GT(lwtest::countColour(h.waveArea(), h.p.screen.clockColour), 1000);
    }
}

// A picture of show 1/7 with the clocks of K on S0 and on a moving S1.
TEST(ClockBlock, PictureOfTheStringWithClocks) {
    Lines h;
    h.press('o');
    for (int i = 0; i < 60; ++i) h.press(gfx::K_UP);
    h.press('K');
    h.p.motion.t = 1.2;
    lw::frame(h.p);
    EXPECT_GT(lwtest::countColour(h.waveArea(), h.p.screen.clockColour), 200);
    EXPECT_TRUE(lwtest::savePicture(h.waveArea(), "show_1_of_7_clocks.png"));
}

}  // namespace
