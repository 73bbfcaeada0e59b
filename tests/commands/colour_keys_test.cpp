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

enum Named { DefaultBackground, Black, White, Orange };

struct ColourCase {
    const char* keys;
    Named areaBackground, waveColour, movingColour;
};

Color colourOf(const lw::ScreenState& s, Named n) {
    switch (n) {
        case DefaultBackground: return s.defaultBackground;
        case Black: return s.blackColour;
        case White: return s.whiteColour;
        case Orange: return s.orangeColour;
    }
    return 0;
}

TEST(ColourKeys, BackgroundCycleAndMovingSystemsColour) {
    // From the colours of every mode entry: dark blue background, white lines.
    const ColourCase cases[] = {
        {"", DefaultBackground, White, White},
        {"c", Black, White, White},
        {"cc", White, Black, Black},     // on white, lines black
        {"ccc", DefaultBackground, White, White},     // the colours of before
        {"cccc", Black, White, White},  // and round again
        {"C", DefaultBackground, White, Orange},
        {"CC", DefaultBackground, White, White},
        {"cC", Black, White, Orange},
        {"cCC", Black, White, White},
        {"Ccc", White, Black, DefaultBackground},      // a distinct colour stays distinct on white
        {"Cccc", DefaultBackground, White, Orange},
        {"ccC", White, Black, DefaultBackground},
        {"ccCC", White, Black, Black},
        {"ccCc", DefaultBackground, White, White},    // C on white is forgotten on the way back
        {"CccCc", DefaultBackground, White, Orange},
        {"cCcc", DefaultBackground, White, Orange},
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
        check("areaBackground", s.areaBackground, colourOf(s, c.areaBackground));
        check("waveColour", s.waveColour, colourOf(s, c.waveColour));
        check("movingColour", s.movingColour, colourOf(s, c.movingColour));
        // The clock and unit labels stand on the wave area's background.
        check("the clock labels' background", s.clockOption.bg, s.areaBackground);
        check("the unit labels' background", s.unitOption.bg, s.areaBackground);
    }
    EXPECT_TRUE(m.none());
}

TEST(ColourKeys, TheNextFrameClearsTheWaveAreaToTheNewBackground) {
    Harness h;
    const lw::ScreenState& s = h.p.screen;
    const int area = s.width * s.height;
    for (Color expected : {s.blackColour, s.whiteColour, s.defaultBackground}) {
        const Color old = s.areaBackground;
        h.press('c');
        ASSERT_COLOUR(s.areaBackground, expected);
        // Nothing is redrawn at once.
        EXPECT_EQ(s.waveArea.pixel(0, 0), old);
        EXPECT_COLOUR(h.screenAt(s.width - 1, s.height - 1), old);
        lw::frame(h.p);
        EXPECT_EQ(s.waveArea.pixel(0, 0), expected);
        EXPECT_EQ(s.waveArea.pixel(s.width - 1, s.height - 1), expected);
        EXPECT_COLOUR(h.screenAt(s.width - 1, s.height - 1), expected);
        EXPECT_GT(lwtest::countColour(s.waveArea, expected), area * 3 / 4);
    }
}

}  // namespace
