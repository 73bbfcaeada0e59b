// Keys c and C: the background of the wave area and the colour of the moving
// systems.
#include <gtest/gtest.h>

#include <string>

#include "core/main_loop.h"
#include "support/mismatches.h"
#include "support/names.h"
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
    lwtest::Mismatches m(6);
    for (const ColourCase& c : cases) {
        Harness h;
        const lw::ScreenState& s = h.p.screen;
        for (const char* k = c.keys; *k; ++k) h.press(*k);
        const auto check = [&](const char* what, Color got, Color want) {
            m.check(got == want, [&] {
                return std::string("keys \"") + c.keys + "\": " + what + " is " + lwtest::colourName(got) +
                       ", want " + lwtest::colourName(want);
            });
        };
        check("bkw", s.bkw, colourOf(s, c.bkw));
        check("coul", s.coul, colourOf(s, c.coul));
        check("coulv", s.coulv, colourOf(s, c.coulv));
        // The clock and unit labels stand on the wave area's background.
        check("the clock labels' background", s.optc.bg, s.bkw);
        check("the unit labels' background", s.optu.bg, s.bkw);
    }
    EXPECT_TRUE(m.none());
}

TEST(ColourKeys, TheNextFrameClearsTheWaveAreaToTheNewBackground) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    const int area = s.width * s.height;
    for (Color expected : {s.noir, s.blanc, s.bk}) {
        const Color old = s.bkw;
        h.press('c');
        ASSERT_COLOUR(s.bkw, expected);
        // Nothing is redrawn at once.
        EXPECT_EQ(s.sg.pixel(0, 0), old);
        EXPECT_COLOUR(h.screenAt(s.width - 1, s.height - 1), old);
        lw::frame(h.p);
        EXPECT_EQ(s.sg.pixel(0, 0), expected);
        EXPECT_EQ(s.sg.pixel(s.width - 1, s.height - 1), expected);
        EXPECT_COLOUR(h.screenAt(s.width - 1, s.height - 1), expected);
        EXPECT_GT(lwtest::countColour(s.sg, expected), area * 3 / 4);
    }
}

}  // namespace
