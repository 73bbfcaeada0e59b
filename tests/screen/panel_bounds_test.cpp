// Each renderer of the panel draws inside its own place: drawn on a screen
// filled with a colour no renderer uses, every pixel outside keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "display/events.h"
#include "screen/box_names.h"
#include "screen/box_table.h"
#include "screen/help_text.h"
#include "screen/miniatures.h"
#include "screen/status_fields.h"
#include "support/harness.h"
#include "support/mismatches.h"
#include "support/names.h"

namespace {

using lwtest::Harness;

constexpr gfx::Color kSentinel = 0x123456;

struct Rect {
    int x0, y0, x1, y1;  // inclusive
    bool holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

// A box with its outline.
Rect boxRect(const lw::Program& p, int b) {
    const lw::Point a = lw::absolutePosition(p.panel.bt, b);
    return {a.x, a.y, a.x + p.panel.bt[b].w, a.y + p.panel.bt[b].h};
}

struct Renderer {
    const char* name;
    bool third;  // drawn while the third system is on only (screen modes 3 and 4)
    std::function<Rect(const lw::Program&)> place;
    std::function<void(lw::Program&, int md)> draw;
};

const Renderer kRenderers[] = {
    {"v and beta of S1", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxSpeed); },
     [](lw::Program& p, int) { lw::ecritvb(p, 1); }},
    {"c", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxSpeed); }, [](lw::Program& p, int) { lw::ecritc(p); }},
    {"red point", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxOrigin); },
     [](lw::Program& p, int) { lw::ecritorr(p); }},
    {"time step", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxTimeStep); },
     [](lw::Program& p, int) { lw::ecritdt(p); }},
    {"half-periods", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxHalfPeriods); },
     [](lw::Program& p, int) { lw::ecritnperiod(p); }},
    {"delay", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxDelay); },
     [](lw::Program& p, int) { lw::ecritdelai(p); }},
    {"v and beta of S2", true, [](const lw::Program& p) { return boxRect(p, lw::kBoxS2Panel); },
     [](lw::Program& p, int) { lw::ecritvb(p, 2); }},
    {"c of S2's panel", true, [](const lw::Program& p) { return boxRect(p, lw::kBoxS2Panel); },
     [](lw::Program& p, int md) { lw::ecritcT(p, md); }},
    {"miniature of slot 3", false, [](const lw::Program& p) { return boxRect(p, lw::kBoxWave0 + 3); },
     [](lw::Program& p, int md) { lw::drawMiniature(p, 3, lw::kBoxWave0 + 3, 0xFFFFFF, 0x000000, md); }},
    {"miniatures of the group", false,
     [](const lw::Program& p) {
         return Rect{boxRect(p, lw::kBoxWave0).x0, boxRect(p, lw::kBoxWave0).y0, boxRect(p, lw::kBoxWaveLast).x1,
                     boxRect(p, lw::kBoxWaveLast).y1};
     },
     [](lw::Program& p, int md) { lw::drawfctsinboxes(p, 0, 11, lw::kBoxWave0, md); }},
    {"help text", false, [](const lw::Program& p) { return Rect{0, lw::helpTop(p), 1 << 20, 1 << 20}; },
     [](lw::Program& p, int md) { lw::ecritsurecran(p, md, 0); }},
};

// Pixels outside `place` that the renderer changed.
lwtest::Mismatches drawnOutside(Harness& h, const Renderer& r, int md) {
    gfx::Context& scr = h.gx.screen();
    scr.filledBox(0, 0, scr.width() - 1, scr.height() - 1, kSentinel);
    r.draw(h.p, md);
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
    for (int md = 1; md < 5; ++md) {
        Harness h;
        if (h.p.screen.md != md) h.press(gfx::K_F1 + md);
        ASSERT_EQ(h.p.screen.md, md);
        if (md >= 3) h.press('T');  // the third system's panel
        ASSERT_EQ(h.p.motion.thirds != 0, md >= 3);
        for (const Renderer& r : kRenderers) {
            if (r.third && md < 3) continue;
            const lwtest::Mismatches m = drawnOutside(h, r, md);
            EXPECT_TRUE(m.none()) << r.name << " in screen mode " << md;
        }
    }
}

}  // namespace
