// The miniatures of the wave boxes: each slot's profile plotted at the common
// scale, lit, in the second group of slots, and the marks of constructed and
// marked waves.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/font.h"
#include "screen/box_table.h"
#include "screen/miniatures.h"
#include "screen/screen_modes.h"
#include "support/harness.h"
#include "support/label_pixels.h"
#include "support/panel_colours.h"
#include "support/pixels.h"
#include "wave/profiles.h"

namespace lwtest {
namespace {

using gfx::Color;
using gfx::Context;

// Test profiles with pictures worked out by hand. With twelve slots of
// period 10 and no displacement along the string, the common extent is two
// periods, 20 units (19.975 when the last sample falls short), so in a
// 100 x 50 box k = (int)(89 * 50 / 20) = 222 user units per unit, ky = 222, and
// the plot runs over s = 0 .. 4440, pixel columns 10 .. 98 of the label
// context.
double twoLevel(const lw::WaveState&, int, double u) { return u > -5.0 ? 2.0 : -2.0; }
double flat(const lw::WaveState&, int, double) { return 0.0; }
double minusFour(const lw::WaveState&, int, double) { return -4.0; }

void useProfile(lw::WaveState& w, int first, lw::Profile fy, int xIndex) {
    for (int n = first; n < first + 12; ++n) {
        w.profiles[n] = w.builtinProfiles[n] = fy;
        w.periods[n] = 10;
        w.xProfiles[n] = xIndex;
    }
}

// twoLevel taken backwards: 2 (py = 111 * 2 = 222, row 20) for s < 5k = 1110,
// that is columns 10..32, then -2 (row 28) for columns 32..98.
bool twoLevelPoint(int sx, int sy) { return (sy == 20 && sx >= 10 && sx <= 32) || (sy == 28 && sx >= 32 && sx <= 98); }
// flat: user y 0, the middle row 24.
bool flatPoint(int sx, int sy) { return sy == 24 && sx >= 10 && sx <= 98; }

// Compares the interior of wave box r with the digit at (1, 1) of the label
// context and the given plot, fg on bg; the label context's (1, 1) lies at the
// box's (x + 1, y + 1).
int miniatureMisses(const Context& scr, const lw::BoxRec& r, char digit, bool (*point)(int, int), Color fg,
                    Color bg, std::string& where) {
    const char text[2] = {digit, 0};
    int n = 0;
    for (int sy = 1; sy < r.h; ++sy)
        for (int sx = 1; sx < r.w; ++sx) {
            Color want = textPixel(text, 1, gfx::font8x16(), 1, 1, sx, sy, fg, bg, bg);
            if (point(sx, sy)) want = fg;
            const Color got = scr.pixel(r.x + sx, r.y + sy);
            if (got == want) continue;
            if (n++ == 0) {
                std::ostringstream s;
                s << "(" << sx << "," << sy << ") got " << std::hex << got << " want " << want;
                where = s.str();
            }
        }
    return n;
}

char digitOf(int b) { return static_cast<char>(b < 10 ? '0' + b : 'a' + b - 10); }

// The plot of f(-x) at the common scale, its leftmost point at the plot's left
// edge whatever constant displacement the slot has along the string.
TEST(Miniatures, PlotAtTheCommonScaleFromTheLeftEdge) {
    for (const bool displaced : {false, true}) {
        SCOPED_TRACE(displaced ? "displaced by -4" : "no displacement");
        Harness h;
        lw::WaveState& w = h.p.waves;
        if (displaced) w.profiles[30] = minusFour;
        useProfile(w, 0, twoLevel, displaced ? 30 : 24);
        lw::drawMiniatures(h.p, 0, 11, lw::kBoxWave0, 3);
        for (int b = lw::kBoxWave0; b <= lw::kBoxWaveLast; ++b) {
            std::string where;
            EXPECT_EQ(miniatureMisses(h.gx.screen(), h.p.panel.boxes[b], digitOf(b), twoLevelPoint, kGrey, kMiniatureBackground, where),
                      0)
                << lwtest::boxName(b) << " " << where;
        }
        // The outlines around them are left alone.
        std::string where;
        EXPECT_EQ(outlineMisses(h.gx.screen(), 102, 404, 100, 50, kWaveBoxFrame, where), 0) << where;
    }
}

// A lit wave box redraws the same miniature in green on the frame colour.
TEST(Miniatures, LitMiniatureIsTheSamePlotInLitColours) {
    Harness h;
    useProfile(h.p.waves, 0, twoLevel, 24);
    lw::drawMiniatures(h.p, 0, 11, lw::kBoxWave0, 3);
    h.p.panel.boxLit[lw::kBoxWave0 + 5] = true;
    lw::drawMiniature(h.p, 5, 5, kGreen, kWaveBoxFrame, 3);
    std::string where;
    const lw::BoxRec& b5 = h.p.panel.boxes[lw::kBoxWave0 + 5];
    EXPECT_EQ(miniatureMisses(h.gx.screen(), b5, '5', twoLevelPoint, kGreen, kWaveBoxFrame, where), 0) << where;
}

// The second group: box 0 shows slot 12 and still reads "0".
TEST(Miniatures, SecondGroupShowsSlotsTwelveUpInTheSameBoxes) {
    Harness h;
    lw::WaveState& w = h.p.waves;
    useProfile(w, 0, flat, 24);
    useProfile(w, 12, twoLevel, 24);
    w.groupStart = 12;
    lw::drawMiniatures(h.p, 12, 23, lw::kBoxWave0, 3);
    for (int b : {0, 4, 11}) {
        std::string where;
        EXPECT_EQ(miniatureMisses(h.gx.screen(), h.p.panel.boxes[b], digitOf(b), twoLevelPoint, kGrey, kMiniatureBackground, where), 0)
            << lwtest::boxName(b) << " " << where;
    }
    // And back to the first group.
    w.groupStart = 0;
    lw::drawMiniatures(h.p, 0, 11, lw::kBoxWave0, 3);
    std::string where;
    const lw::BoxRec& b0 = h.p.panel.boxes[lw::kBoxWave0];
    EXPECT_EQ(miniatureMisses(h.gx.screen(), b0, '0', flatPoint, kGrey, kMiniatureBackground, where), 0) << where;
}

struct MarkCase {
    const char* name;
    int hasSamples;
    bool constructed;  // the slot shows its constructed wave
    int markedSlot, markedConstructed;
    char mark;  // 'c', 'd' or 0
    bool star;
};

// "c" at (10, 1) while a constructed wave exists but the built-in profile is
// shown, "d" while the constructed one is; "*" at (w - 16, h - 16) for the
// marked slot in the state it was marked in.
TEST(Miniatures, ConstructedAndMarkedWaveMarks) {
    const MarkCase cases[] = {
        {"plain", 0, false, -1, 0, 0, false},
        {"constructed, built-in shown", 1, false, -1, 0, 'c', false},
        {"constructed shown", 1, true, -1, 0, 'd', false},
        {"marked built-in", 0, false, 4, 0, 0, true},
        {"marked built-in, mark meant the constructed", 0, false, 4, 1, 0, false},
        {"marked constructed", 1, true, 4, 1, 'd', true},
        {"marked constructed, mark meant the built-in", 1, true, 4, 0, 'd', false},
        {"another slot marked", 1, false, 7, 0, 'c', false},
        {"marked, drawn in its box only", 0, false, 4, 2, 0, true},
    };
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        lw::WaveState& w = h.p.waves;
        useProfile(w, 0, twoLevel, 24);
        w.hasSamples[4] = c.hasSamples;
        if (c.constructed) {
            w.profiles[4] = lw::sampledTransverse;
            w.samples[4] = std::vector<double>(251, 2.0);  // one sample per 1/25 over the period
        }
        w.markedSlot = c.markedSlot;
        w.markedConstructed = c.markedConstructed;
        lw::drawMiniatures(h.p, 0, 11, lw::kBoxWave0, 3);
        const Context& scr = h.gx.screen();
        const lw::BoxRec& r = h.p.panel.boxes[lw::kBoxWave0 + 4];
        const char mark[2] = {c.mark, 0};
        std::string where;
        EXPECT_EQ(textMisses(scr, r.x + 10, r.y + 1, mark, 1, gfx::font8x16(), kGrey, kMiniatureBackground, where), 0)
            << "mark " << where;
        EXPECT_EQ(textMisses(scr, r.x + 84, r.y + 34, c.star ? "*" : "", 1, gfx::font8x16(), kGrey, kMiniatureBackground, where),
                  0)
            << "star " << where;
        // A slot without a constructed wave, never marked, carries no mark.
        const lw::BoxRec& r9 = h.p.panel.boxes[lw::kBoxWave0 + 9];
        EXPECT_EQ(textMisses(scr, r9.x + 84, r9.y + 34, "", 1, gfx::font8x16(), kGrey, kMiniatureBackground, where), 0) << where;
        EXPECT_EQ(textMisses(scr, r9.x + 10, r9.y + 1, "", 1, gfx::font8x16(), kGrey, kMiniatureBackground, where), 0) << where;
    }
}

}  // namespace
}  // namespace lwtest
