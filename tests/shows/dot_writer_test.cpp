// The plane shows' dots written straight into the wave area leave the
// context as plotting each of them would: the same pixels, the same damage
// row by row, the same touched rectangle; dots outside the clip box dropped.
#include <gtest/gtest.h>

#include <random>

#include "gfx/context.h"
#include "shows/dot_writer.h"

namespace {

// One context size and the clip box set on it; the box's corners are inclusive, so {0, 0, 299,
// 199} covers a 300 by 200 context whole.
struct Case {
    const char* name;
    int width, height;
    gfx::Rect clip;
};

TEST(DotWriter, LeavesTheContextAsPlottingEachDotDoes) {
    const Case cases[] = {
        {"whole context", 300, 200, {0, 0, 299, 199}},
        {"clip box inside", 300, 200, {17, 30, 250, 120}},
        {"one row", 300, 200, {0, 50, 299, 50}},
        {"taller than the writer's rows", 20, 3000, {0, 0, 19, 2999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gfx::Context plotted(c.width, c.height), written(c.width, c.height);
        // Both contexts start from the same state with their records cleared, so whatever is
        // compared below comes from the dots alone.
        for (gfx::Context* g : {&plotted, &written}) {
            g->trackDamage(true);
            g->clearDamage();
            g->resetTouched();
            g->setClipBox(c.clip.x1, c.clip.y1, c.clip.x2, c.clip.y2);
        }
        std::mt19937 gen(3);
        // Dots reach 40 pixels past every edge: at width 300, x runs from -40 to 340, so some miss
        // even a clip box that covers the whole context.
        std::uniform_int_distribution<int> x(-40, c.width + 40), y(-40, c.height + 40);
        {
            lw::DotWriter dots(written);
            for (int i = 0; i < 3000; ++i) {
                const int px = x(gen), py = y(gen);
                // Each dot has its own opaque colour, so where two share a pixel the comparison
                // also shows which was drawn last.
                const gfx::Color colour = 0xff000000u | static_cast<gfx::Color>(i);
                plotted.plot(px, py, colour);
                dots.plot(px, py, colour);
            }
            dots.finish();
        }
        int differ = 0;
        for (int py = 0; py < c.height; ++py)
            for (int px = 0; px < c.width; ++px) differ += plotted.pixel(px, py) != written.pixel(px, py);
        EXPECT_EQ(differ, 0);
        for (int py = 0; py < c.height; ++py) {
            // Only the columns are compared; the first row that differs ends the whole test, later
            // cases included.
            const gfx::Rect a = plotted.rowDamage(py), b = written.rowDamage(py);
            ASSERT_TRUE(a.x1 == b.x1 && a.x2 == b.x2) << "row " << py;
        }
        const gfx::Rect& a = plotted.damage();
        const gfx::Rect& b = written.damage();
        EXPECT_TRUE(a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2);
        const gfx::Rect& ta = plotted.touched();
        const gfx::Rect& tb = written.touched();
        EXPECT_TRUE(ta.x1 == tb.x1 && ta.y1 == tb.y1 && ta.x2 == tb.x2 && ta.y2 == tb.y2);
        // Two empty records would also agree, so this makes sure that damage was recorded.
        EXPECT_FALSE(a.empty());
    }
}

}  // namespace
