// Keys c and C: the background of the wave area and the colour of the moving
// systems.
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using lwtest::Harness;
using gfx::Color;

enum Named { Bk, Noir, Blanc, Orange };

struct ColourCase {
    const char* keys;
    Named bkw, coul, coulv;
};

Color colourOf(const lw::ScreenState& s, Named n) {
    switch (n) {
        case Bk: return s.bk;
        case Noir: return s.noir;
        case Blanc: return s.blanc;
        case Orange: return s.coul2;
    }
    return 0;
}

TEST(ColourKeys, BackgroundCycleAndMovingSystemsColour) {
    // From the colours of every mode entry: dark blue background, white lines.
    const ColourCase cases[] = {
        {"", Bk, Blanc, Blanc},
        {"c", Noir, Blanc, Blanc},
        {"cc", Blanc, Noir, Noir},     // on white, lines black
        {"ccc", Bk, Blanc, Blanc},     // the colours of before
        {"cccc", Noir, Blanc, Blanc},  // and round again
        {"C", Bk, Blanc, Orange},
        {"CC", Bk, Blanc, Blanc},
        {"cC", Noir, Blanc, Orange},
        {"cCC", Noir, Blanc, Blanc},
        {"Ccc", Blanc, Noir, Bk},      // a distinct colour stays distinct on white
        {"Cccc", Bk, Blanc, Orange},
        {"ccC", Blanc, Noir, Bk},
        {"ccCC", Blanc, Noir, Noir},
        {"ccCc", Bk, Blanc, Blanc},    // C on white is forgotten on the way back
        {"CccCc", Bk, Blanc, Orange},
        {"cCcc", Bk, Blanc, Orange},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(std::string("keys \"") + c.keys + "\"");
        Harness h;
        const lw::ScreenState& s = h.p.screen;
        for (const char* k = c.keys; *k; ++k) h.press(*k);
        EXPECT_EQ(s.bkw, colourOf(s, c.bkw));
        EXPECT_EQ(s.coul, colourOf(s, c.coul));
        EXPECT_EQ(s.coulv, colourOf(s, c.coulv));
        // The clock and unit labels stand on the wave area's background.
        EXPECT_EQ(s.optc.bg, s.bkw);
        EXPECT_EQ(s.optu.bg, s.bkw);
    }
}

TEST(ColourKeys, TheNextFrameClearsTheWaveAreaToTheNewBackground) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    const int area = s.width * s.height;
    for (Color expected : {s.noir, s.blanc, s.bk}) {
        const Color old = s.bkw;
        h.press('c');
        ASSERT_EQ(s.bkw, expected);
        // Nothing is redrawn at once.
        EXPECT_EQ(s.sg.pixel(0, 0), old);
        EXPECT_EQ(h.screenAt(s.width - 1, s.height - 1), old);
        lw::frame(h.p);
        EXPECT_EQ(s.sg.pixel(0, 0), expected);
        EXPECT_EQ(s.sg.pixel(s.width - 1, s.height - 1), expected);
        EXPECT_EQ(h.screenAt(s.width - 1, s.height - 1), expected);
        EXPECT_GT(lwtest::countColour(s.sg, expected), area * 3 / 4);
    }
}

}  // namespace
