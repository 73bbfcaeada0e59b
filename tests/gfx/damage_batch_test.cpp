// Damage marked in batches: the same damage as marking each box, and the
// batched vertical line the same pixels as the context's own.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gfx/damage_batch.h"

namespace {

using gfx::Context;
using gfx::Rect;

constexpr gfx::Color kLine = gfx::allocColor(200, 10, 10);

std::vector<int> tilesOf(const Context& c, int y) {
    std::vector<int> t;
    c.forEachDrawnTile(y, [&](int x1, int) { t.push_back(x1); });
    return t;
}

// Same pixels, same damage on every row (its outer columns and its tiles),
// same bounding and touched boxes.
void expectSameDamage(const Context& got, const Context& want) {
    for (int y = 0; y < want.height(); ++y) {
        const Rect a = got.rowDamage(y), b = want.rowDamage(y);
        ASSERT_TRUE(a.x1 == b.x1 && a.x2 == b.x2) << "row " << y << ": " << a.x1 << ".." << a.x2 << " want "
                                                  << b.x1 << ".." << b.x2;
        ASSERT_EQ(tilesOf(got, y), tilesOf(want, y)) << "row " << y;
        for (int x = 0; x < want.width(); ++x) ASSERT_EQ(got.pixel(x, y), want.pixel(x, y)) << x << "," << y;
    }
    for (auto [a, b] : {std::pair{got.damage(), want.damage()}, std::pair{got.touched(), want.touched()}}) {
        EXPECT_EQ(a.x1, b.x1);
        EXPECT_EQ(a.y1, b.y1);
        EXPECT_EQ(a.x2, b.x2);
        EXPECT_EQ(a.y2, b.y2);
    }
}

// Wide enough for boxes far apart on a row to fall in tiles of their own.
constexpr int kW = 8 * Context::kTile;
Context tracked() {
    Context c(kW, 30);
    c.clear(0);
    c.trackDamage(true);
    c.clearDamage();
    c.resetTouched();
    return c;
}

// Boxes over many different sets of rows, more than a batch keeps at once,
// some over the same rows far apart, some empty.
TEST(DamageBatch, MarksWhatMarkingEachBoxMarks) {
    std::mt19937 rng(3);
    auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 50; ++round) {
        Context each = tracked(), batched = tracked();
        {
            gfx::DamageBatch batch(batched);
            for (int k = 0; k < 40; ++k) {
                const int y1 = any(0, 8) * 3, y2 = y1 + any(-1, 5);  // y2 < y1: empty
                const int x1 = any(0, kW - 6), x2 = x1 + any(0, 4);
                if (y2 >= y1) each.markDamage(x1, y1, x2, y2);
                batch.add(Rect{x1, y1, x2, y2});
            }
        }  // marked as the batch ends
        expectSameDamage(batched, each);
    }
}

TEST(DamageBatch, VlineDrawsAndMarksAsTheContextDoes) {
    struct Case {
        int x, y1, y2;
        bool clip;
    } cases[] = {{5, 3, 9, false},   {5, 9, 3, false},  {0, -4, 2, false}, {kW - 1, 25, 40, false},
                 {kW, 1, 5, false},  {-1, 1, 5, false}, {12, 0, 29, true}, {3, 5, 8, true},
                 {20, 20, 28, true}, {20, 4, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y1) + ".." + std::to_string(c.y2));
        Context own = tracked(), batched = tracked();
        for (Context* ctx : {&own, &batched})
            if (c.clip) ctx->setClipBox(4, 6, 30, 22);
        own.vline(c.x, c.y1, c.y2, kLine);
        {
            gfx::DamageBatch batch(batched);
            gfx::vline(batched, c.x, c.y1, c.y2, kLine, batch);
        }
        expectSameDamage(batched, own);
    }
}

}  // namespace
