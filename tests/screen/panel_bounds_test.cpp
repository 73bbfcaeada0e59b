// Each renderer of the panel draws inside its own place: drawn on a screen
// filled with a colour no renderer uses, every pixel outside keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/function_plot.h"
#include "screen/help_text.h"
#include "screen/miniatures.h"
#include "screen/status_fields.h"
#include "support/harness.h"
#include "support/mismatches.h"
#include "support/names.h"

namespace {

using lwtest::Harness;

// Stands for "untouched" in the pixel scan. A renderer that painted this very colour outside its
// place would go unnoticed, so it has to stay different from every colour the panel uses.
constexpr gfx::Color kSentinel = 0x123456;

// Both corners belong to the rectangle, so a place of one pixel has x0 == x1 and y0 == y1.
struct Rect {
    int x0, y0, x1, y1;  // inclusive
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A box with its outline.
Rect boxRect(const lw::Program& p, int b) {
    const lw::Point a = lw::absolutePosition(p.panel.boxes, b);
    // The far edges are x + w and y + h without a minus one, because the outline's right and
    // bottom lines lie there. A box 100 wide at x = 408 thus reaches column 508, which makes 101
    // columns.
    return {a.x, a.y, a.x + p.panel.boxes[b].w, a.y + p.panel.boxes[b].h};
}

// One row of the table. The place is a function rather than a fixed rectangle because box
// positions and plot sizes differ between screen modes.
struct Renderer {
    const char* name;
    bool large;  // drawn in the large screen modes only (3 and 4), the third system on
    std::function<Rect(const lw::Program&)> place;
    std::function<void(lw::Program&, int screenMode)> draw;
};

const Renderer kRenderers[] = {
    {"v and beta of S1", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxSpeed); },
     [](lw::Program& p, int) { lw::writeSpeed(p, 1); }},
    {"c", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxSpeed); }, [](lw::Program& p, int) { lw::writeWaveSpeed(p); }},
    {"red point", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxOrigin); },
     [](lw::Program& p, int) { lw::writeRedPoint(p); }},
    {"time step", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxTimeStep); },
     [](lw::Program& p, int) { lw::writeTimeStep(p); }},
    {"half-periods", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxHalfPeriods); },
     [](lw::Program& p, int) { lw::writeHalfPeriods(p); }},
    {"delay", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxDelay); },
     [](lw::Program& p, int) { lw::writeFrameDelay(p); }},
    {"v and beta of S2", true, [](const lw::Program& p) { return boxRect(p, lw::kBoxS2Panel); },
     [](lw::Program& p, int) { lw::writeSpeed(p, 2); }},
    {"c of S2's panel", true, [](const lw::Program& p) { return boxRect(p, lw::kBoxS2Panel); },
     [](lw::Program& p, int screenMode) { lw::writeWaveSpeedS2(p, screenMode); }},
    {"miniature of slot 3", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxWave0 + 3); },
     [](lw::Program& p, int screenMode) { lw::drawMiniature(p, 3, lw::kBoxWave0 + 3, 0xFFFFFF, 0x000000, screenMode); }},
    {"miniatures of the group", false,
     [](const lw::Program& p) {
         // Spans from the first wave box's top left corner to the last one's bottom right. The
         // gaps between the boxes count as inside, so a miniature spilling into a gap is not
         // caught here; the single-slot row above has the tighter bound.
         return Rect{boxRect(p, lw::kBoxWave0).x0, boxRect(p, lw::kBoxWave0).y0, boxRect(p, lw::kBoxWaveLast).x1,
                     boxRect(p, lw::kBoxWaveLast).y1};
     },
     [](lw::Program& p, int screenMode) { lw::drawMiniatures(p, 0, 11, lw::kBoxWave0, screenMode); }},
    {"function plot panel and the angle field below it", true,
     [](const lw::Program& p) {
         const lw::ScreenState& s = p.screen;
         const int x0 = static_cast<int>(s.plotX), y0 = static_cast<int>(s.plotY);
         const int w = static_cast<int>(s.plotWidth), h = static_cast<int>(s.plotHeight);
         // Below the plot come one row, one line of caption text and two more rows. In mode 3,
         // with x0 = 714, y0 = 508, w = 155, h = 103 and a text height of 8, the place ends at
         // column 869 and row 622.
         return Rect{x0, y0, x0 + w, y0 + h + 1 + gfx::textHeight(s.captionOption, 1) + 2};
     },
     [](lw::Program& p, int screenMode) { lw::drawFunctionPlot(p, screenMode); }},
    {"help text", false, [](const lw::Program& p) { return Rect{0, lw::helpTop(p), 1 << 20, 1 << 20}; },
     [](lw::Program& p, int screenMode) { lw::drawHelpText(p, screenMode, 0); }},
};

// Pixels outside `place` that the renderer changed.
lwtest::Mismatches drawnOutside(Harness& h, const Renderer& r, int screenMode) {
    gfx::Context& scr = h.gx.screen();
    // Refilled before each renderer, so that pixels left by the previous one are not blamed on
    // this one.
    scr.filledBox(0, 0, scr.width() - 1, scr.height() - 1, kSentinel);
    r.draw(h.p, screenMode);
    // Taken after the draw, so it follows the program state as the renderer leaves it.
    const Rect place = r.place(h.p);
    lwtest::Mismatches m;
    for (int y = 0; y < scr.height(); ++y)
        for (int x = 0; x < scr.width(); ++x) {
            if (place.holds(x, y)) continue;
            m.check(scr.pixel(x, y) == kSentinel, [&] {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       lwtest::colourName(scr.pixel(x, y));
            });
        }
    return m;
}

TEST(PanelBounds, EachRendererDrawsInsideItsPlace) {
    for (int screenMode = 1; screenMode < 5; ++screenMode) {
        Harness h;
        // The function keys are offset by one: F2 enters mode 1 and F5 mode 4. The key is skipped
        // if the harness already starts in the wanted mode.
        if (h.p.screen.screenMode != screenMode) h.press(gfx::K_F1 + screenMode);
        ASSERT_EQ(h.p.screen.screenMode, screenMode);
        if (screenMode >= 3) h.press('T');  // the third system's panel
        // Checks both directions: the third system must be on in modes 3 and 4 and still off in
        // modes 1 and 2.
        ASSERT_EQ(h.p.motion.thirdSystemOn, screenMode >= 3);
        for (const Renderer& r : kRenderers) {
            if (r.large && screenMode < 3) continue;
            const lwtest::Mismatches m = drawnOutside(h, r, screenMode);
            // Not fatal, so the remaining renderers still run after one fails. They share this
            // mode's harness, and state changed by one draw carries over to the next.
            EXPECT_TRUE(m.none()) << r.name << " in screen mode " << screenMode;
        }
    }
}

}  // namespace
