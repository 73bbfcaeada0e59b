#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "gfx/context.h"
#include "support/pixels.h"

namespace {

using gfx::bitBlt;
using gfx::blitChanges;
using gfx::BlitOp;
using gfx::Color;
using gfx::Context;

constexpr Color kRed = gfx::allocColor(255, 0, 0);
constexpr Color kBlue = gfx::allocColor(0, 0, 140);

using lwtest::countColour;

TEST(Context, ColoursArePackedRgb) {
    EXPECT_EQ(gfx::allocColor(0, 0, 60), 0x00003Cu);
    EXPECT_EQ(gfx::allocColor(255, 200, 0), 0xFFC800u);
    EXPECT_EQ(gfx::red(0x123456), 0x12);
    EXPECT_EQ(gfx::green(0x123456), 0x34);
    EXPECT_EQ(gfx::blue(0x123456), 0x56);
    const gfx::ColorInfo info = gfx::colorInfo();
    EXPECT_EQ(info.ncolors - info.nfree, 0);  // no cell in use: a full grey ramp
}

TEST(Context, BoxCoversBothCornersInclusive) {
    Context c(20, 10);
    c.box(2, 3, 12, 7, kRed);
    // An outline of an 11 x 5 rectangle: 2 * 11 + 2 * 3 pixels.
    EXPECT_EQ(countColour(c, kRed), 28);
    for (auto [x, y] : {std::pair{2, 3}, {12, 3}, {2, 7}, {12, 7}, {7, 3}, {2, 5}}) {
        EXPECT_COLOUR(c.pixel(x, y), kRed) << x << "," << y;
    }
    EXPECT_COLOUR(c.pixel(7, 5), 0u);   // inside stays
    EXPECT_COLOUR(c.pixel(13, 3), 0u);  // one past the right corner
}

TEST(Context, LinesIncludeBothEndsInEitherOrder) {
    Context c(10, 10);
    c.hline(7, 3, 1, kRed);
    c.vline(2, 8, 4, kBlue);
    c.line(0, 0, 9, 3, kRed);
    EXPECT_COLOUR(c.pixel(3, 1), kRed);
    EXPECT_COLOUR(c.pixel(7, 1), kRed);
    EXPECT_COLOUR(c.pixel(8, 1), 0u);
    EXPECT_COLOUR(c.pixel(2, 4), kBlue);
    EXPECT_COLOUR(c.pixel(2, 8), kBlue);
    EXPECT_COLOUR(c.pixel(2, 9), 0u);
    EXPECT_COLOUR(c.pixel(0, 0), kRed);
    EXPECT_COLOUR(c.pixel(9, 3), kRed);
}

TEST(Context, DrawingOutsideTheContextIsClippedNotACrash) {
    Context c(8, 6);
    c.plot(-1, 0, kRed);
    c.plot(8, 0, kRed);
    c.plot(0, 6, kRed);
    c.hline(-100, 100, 2, kRed);
    c.vline(3, -50, 50, kBlue);
    c.line(-20, -20, 30, 30, kRed);
    c.box(-5, -5, 20, 20, kRed);
    c.filledBox(-3, -3, 2, 2, kRed);
    c.filledCircle(7, 5, 2, kBlue);
    EXPECT_COLOUR(c.pixel(0, 2), kRed);
    EXPECT_COLOUR(c.pixel(7, 2), kRed);
    EXPECT_COLOUR(c.pixel(-1, 2), 0u);  // reading outside gives 0
    Context empty;
    empty.plot(0, 0, kRed);
    empty.clear(kRed);
    EXPECT_FALSE(empty.valid());
}

TEST(Context, ClipBoxLimitsDrawingAndClearsOnlyItsArea) {
    Context c(10, 10);
    c.setClipBox(2, 2, 5, 4);
    c.clearClipBox(kBlue);
    EXPECT_EQ(countColour(c, kBlue), 4 * 3);
    c.hline(0, 9, 3, kRed);
    EXPECT_COLOUR(c.pixel(1, 3), 0u);  // left of the clip box
    EXPECT_COLOUR(c.pixel(2, 3), kRed);
    EXPECT_COLOUR(c.pixel(5, 3), kRed);
    EXPECT_COLOUR(c.pixel(6, 3), 0u);
    c.resetClipBox();
    c.plot(9, 9, kRed);
    EXPECT_COLOUR(c.pixel(9, 9), kRed);
    // A clip box reaching outside is brought inside the context.
    c.setClipBox(-5, -5, 50, 50);
    EXPECT_EQ(c.clipBox().x2, 9);
    EXPECT_EQ(c.clipBox().y1, 0);
}

TEST(Context, FilledCircleIsSymmetricAboutItsCentre) {
    Context c(11, 11);
    c.filledCircle(5, 5, 2, kRed);
    EXPECT_EQ(countColour(c, kRed), 21);  // a 5 x 5 square less its corners
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const bool corner = std::abs(dx) == 2 && std::abs(dy) == 2;
            EXPECT_COLOUR(c.pixel(5 + dx, 5 + dy) == kRed, !corner) << dx << "," << dy;
        }
}

TEST(Context, XorBlitTwiceRestoresTheDestination) {
    Context dst(30, 20), src(10, 8);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) dst.plot(x, y, gfx::allocColor(x * 8, y * 12, 140));
    src.clear(gfx::allocColor(0, 255, 0));
    src.plot(3, 3, kRed);
    Context before = dst;
    bitBlt(dst, 5, 4, src, 1, 1, 9, 7, BlitOp::Xor);
    EXPECT_NE(dst.pixel(5, 4), before.pixel(5, 4));
    EXPECT_EQ(dst.pixel(4, 4), before.pixel(4, 4));   // left of the copied area
    EXPECT_EQ(dst.pixel(14, 4), before.pixel(14, 4)); // right of it: 9 columns copied
    EXPECT_EQ(dst.pixel(7, 6), before.pixel(7, 6) ^ kRed);
    bitBlt(dst, 5, 4, src, 1, 1, 9, 7, BlitOp::Xor);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(dst.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(Context, WriteBlitIsClippedToSourceAndDestination) {
    Context dst(10, 10), src(6, 6);
    src.clear(kRed);
    dst.setClipBox(0, 0, 7, 7);
    bitBlt(dst, 4, -2, src, 0, 0, 20, 20);  // source rectangle larger than the source
    EXPECT_EQ(countColour(dst, kRed), 4 * 4);
    EXPECT_EQ(dst.pixel(4, 0), kRed);
    EXPECT_EQ(dst.pixel(7, 3), kRed);
    EXPECT_EQ(dst.pixel(8, 0), 0u);
    EXPECT_EQ(dst.pixel(4, 4), 0u);
    bitBlt(dst, -100, -100, src, 0, 0, 5, 5);  // entirely outside: nothing
    bitBlt(dst, 100, 100, src, 0, 0, 5, 5);
    EXPECT_EQ(countColour(dst, kRed), 16);
}

TEST(Context, OverlappingBlitWithinOneContextCopiesTheOriginal) {
    Context c(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) c.plot(x, y, static_cast<Color>(y * 8 + x + 1));
    const Context before = c;
    bitBlt(c, 1, 1, c, 0, 0, 5, 5);
    for (int y = 0; y <= 5; ++y)
        for (int x = 0; x <= 5; ++x) ASSERT_COLOUR(c.pixel(x + 1, y + 1), before.pixel(x, y));
}

// The miniature plots use a user window of 50 units per pixel whose x 0 lies
// at column 10 and whose y 0 lies on the middle row, y pointing up.
TEST(Context, UserWindowMapsLinearlyOntoTheWholeContext) {
    const int W = 100, H = 50, cw = 10, pw = W - cw - 1, hh = H * 50 / 2;
    Context c(W, H);
    c.setUserWindow(-cw * 50, hh, pw * 50, -hh);
    EXPECT_EQ(c.userToX(-cw * 50), 0);
    EXPECT_EQ(c.userToX(pw * 50), W - 1);
    EXPECT_EQ(c.userToX(0), 10);
    EXPECT_EQ(c.userToX(50), 11);
    EXPECT_EQ(c.userToX(49), 10);
    EXPECT_EQ(c.userToY(hh), 0);
    EXPECT_EQ(c.userToY(-hh), H - 1);
    EXPECT_EQ(c.userToY(0), (H - 1) / 2);
    c.usrPlot(100, 0, kRed);
    EXPECT_COLOUR(c.pixel(12, 24), kRed);
    c.usrPlot(1000000, 0, kRed);  // far outside: clipped
    EXPECT_EQ(countColour(c, kRed), 1);
}

TEST(Context, DamageCoversWhatWasDrawnWhenTracked) {
    Context c(50, 50);
    c.plot(3, 3, kRed);
    EXPECT_TRUE(c.damage().empty());  // off unless asked
    c.trackDamage(true);
    c.plot(10, 12, kRed);
    c.hline(20, 30, 40, kRed);
    EXPECT_EQ(c.damage().x1, 10);
    EXPECT_EQ(c.damage().y1, 12);
    EXPECT_EQ(c.damage().x2, 30);
    EXPECT_EQ(c.damage().y2, 40);
    c.clearDamage();
    c.plot(100, 100, kRed);  // clipped away: no damage
    EXPECT_TRUE(c.damage().empty());
}

// Each row keeps the columns drawn on it; the first clearDrawn clears all,
// later ones only what was drawn since, and changedSince tells what may
// differ from the picture before the clear.
TEST(Context, ClearDrawnClearsWhatWasDrawnAndKnowsWhatChanged) {
    Context c(40, 30);
    c.trackDamage(true);
    c.plot(5, 5, kRed);
    c.clearDrawn(kBlue);
    EXPECT_EQ(countColour(c, kBlue), 40 * 30);  // the first time: everything
    EXPECT_EQ(c.changedSince(7).x1, 0);
    EXPECT_EQ(c.changedSince(7).x2, 39);
    c.hline(10, 20, 3, kRed);
    c.plot(30, 3, kRed);
    c.vline(2, 10, 12, kRed);
    EXPECT_EQ(c.rowDamage(3).x1, 10);
    EXPECT_EQ(c.rowDamage(3).x2, 30);
    EXPECT_GT(c.rowDamage(4).x1, c.rowDamage(4).x2);  // nothing on row 4
    c.clearDrawn(kBlue);
    EXPECT_EQ(countColour(c, kBlue), 40 * 30);
    c.plot(35, 11, kRed);
    const struct {
        int y, x1, x2;
    } changed[] = {{3, 10, 30}, {4, 0, -1}, {10, 2, 2}, {11, 2, 35}, {12, 2, 2}, {13, 0, -1}};  // 0, -1: none
    for (const auto& w : changed) {
        EXPECT_EQ(c.changedSince(w.y).x1, w.x1) << "row " << w.y;
        EXPECT_EQ(c.changedSince(w.y).x2, w.x2) << "row " << w.y;
    }
    // Another colour: everything again.
    c.clearDrawn(kRed);
    EXPECT_EQ(countColour(c, kRed), 40 * 30);
    EXPECT_EQ(c.changedSince(20).x2, 39);
}

// A row keeps the tiles drawn on: far-apart drawings mark their own tiles,
// and what lies between them is neither cleared nor copied.
TEST(Context, RowsKeepTheTilesDrawnOn) {
    constexpr int T = Context::kTile;
    Context c(40 * T + 3, 10), screen(40 * T + 3, 10);
    c.trackDamage(true);
    screen.trackDamage(true);
    c.clearDrawn(kBlue);
    blitChanges(screen, c);
    auto tiles = [&](const Context& k, int y) {
        std::vector<std::pair<int, int>> r;
        k.forEachDrawnTile(y, [&](int a, int b) { r.emplace_back(a, b); });
        return r;
    };
    c.plot(2, 3, kRed);
    c.hline(5 * T + 1, 6 * T + 2, 3, kRed);  // tiles 5 and 6
    c.plot(40 * T + 1, 3, kRed);             // the last tile, cut by the edge
    c.vline(20 * T, 2, 4, kRed);
    const std::vector<std::pair<int, int>> row3{
        {0, T - 1}, {5 * T, 6 * T - 1}, {6 * T, 7 * T - 1}, {20 * T, 21 * T - 1}, {40 * T, 40 * T + 2}};
    EXPECT_EQ(tiles(c, 3), row3);
    EXPECT_EQ(tiles(c, 2), (std::vector<std::pair<int, int>>{{20 * T, 21 * T - 1}}));
    EXPECT_TRUE(tiles(c, 5).empty());
    EXPECT_EQ(c.rowDamage(3).x1, 2);  // the outer columns stay exact
    EXPECT_EQ(c.rowDamage(3).x2, 40 * T + 1);
    // Tiles in the second word of a row.
    Context wide(130 * T, 2);
    wide.trackDamage(true);
    wide.hline(63 * T, 65 * T, 1, kRed);
    EXPECT_EQ(tiles(wide, 1), (std::vector<std::pair<int, int>>{
                                  {63 * T, 64 * T - 1}, {64 * T, 65 * T - 1}, {65 * T, 66 * T - 1}}));

    // A pixel between two drawings that the clear must leave: set behind the
    // context's back, it survives the clear and is not copied; the screen
    // marks only the tiles it changed, and exactly the changed columns.
    blitChanges(screen, c);
    screen.clearDamage();
    c.setPixel(12 * T, 3, kRed);
    c.clearDrawn(kBlue);
    EXPECT_EQ(c.pixel(12 * T, 3), kRed);
    EXPECT_EQ(c.pixel(6 * T, 3), kBlue);
    EXPECT_EQ(c.pixel(2, 3), kBlue);
    c.plot(5 * T + 1, 3, kRed);  // drawn again the same
    blitChanges(screen, c);
    EXPECT_EQ(screen.pixel(12 * T, 3), kBlue);
    EXPECT_EQ(countColour(screen, kRed), 1);
    EXPECT_EQ(screen.rowDamage(3).x1, 2);
    EXPECT_EQ(screen.rowDamage(3).x2, 40 * T + 1);
    EXPECT_EQ(tiles(screen, 3), (std::vector<std::pair<int, int>>{
                                    {0, T - 1}, {5 * T, 6 * T - 1}, {6 * T, 7 * T - 1}, {20 * T, 21 * T - 1},
                                    {40 * T, 40 * T + 2}}));
}

// A long run of drawn tiles is copied from its first to its last difference:
// the screen marks exactly those columns, and ends up holding the picture.
TEST(Context, ALongRunOfTilesCopiesFromItsFirstToItsLastDifference) {
    constexpr int T = Context::kTile;
    Context waveArea(20 * T, 4), screen(20 * T, 4);
    waveArea.trackDamage(true);
    screen.trackDamage(true);
    waveArea.clearDrawn(kBlue);
    waveArea.hline(T, 15 * T, 2, kRed);
    blitChanges(screen, waveArea);
    screen.clearDamage();
    waveArea.clearDrawn(kBlue);
    waveArea.hline(T, 15 * T, 2, kRed);
    waveArea.plot(3 * T + 5, 2, kBlue);    // two pixels of the line now differ
    waveArea.plot(11 * T + 2, 2, kBlue);
    blitChanges(screen, waveArea);
    EXPECT_EQ(screen.rowDamage(2).x1, 3 * T + 5);
    EXPECT_EQ(screen.rowDamage(2).x2, 11 * T + 2);
    EXPECT_TRUE(screen.rowDamage(1).x1 > screen.rowDamage(1).x2);
    for (int x = 0; x < 20 * T; ++x) ASSERT_EQ(screen.pixel(x, 2), waveArea.pixel(x, 2)) << x;
}

// Only what changed goes over, and only that is marked; a present forgets
// the damage but not what was touched since the copy.
TEST(Context, BlitChangesCopiesAndMarksOnlyTheChangedColumns) {
    Context waveArea(40, 30), screen(60, 50);
    waveArea.trackDamage(true);
    screen.trackDamage(true);
    waveArea.clearDrawn(kBlue);
    waveArea.hline(0, 39, 8, kRed);
    blitChanges(screen, waveArea);  // the first picture: all of it
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(screen.pixel(x, y), waveArea.pixel(x, y)) << x << "," << y;
    screen.clearDamage();
    screen.resetTouched();
    waveArea.clearDrawn(kBlue);
    waveArea.hline(0, 39, 8, kRed);
    waveArea.plot(17, 20, kRed);
    blitChanges(screen, waveArea);
    EXPECT_EQ(screen.damage().y1, 20);  // row 8 was drawn the same
    EXPECT_EQ(screen.damage().y2, 20);
    EXPECT_EQ(screen.rowDamage(20).x1, 17);
    EXPECT_EQ(screen.rowDamage(20).x2, 17);
    waveArea.clearDrawn(kBlue);
    blitChanges(screen, waveArea);  // the dot and the line go
    EXPECT_EQ(countColour(screen, kRed), 0);
    EXPECT_EQ(screen.rowDamage(8).x1, 0);
    EXPECT_EQ(screen.rowDamage(8).x2, 39);
    screen.clearDamage();
    EXPECT_TRUE(screen.damage().empty());
    EXPECT_FALSE(screen.touched().empty());
    screen.resetTouched();
    screen.plot(1, 1, kRed);
    screen.clearDamage();
    EXPECT_EQ(screen.touched().y1, 1);
}

// A blit into a tracked screen marks only the rows it really changed, and
// the screen ends up holding the source all the same.
TEST(Context, BlitIntoATrackedScreenMarksOnlyTheRowsItChanges) {
    Context src(40, 30), dst(60, 50);
    src.clear(kBlue);
    dst.clear(kBlue);
    dst.trackDamage(true);
    bitBlt(dst, 5, 7, src, 0, 0, 39, 29);
    EXPECT_TRUE(dst.damage().empty());  // nothing to change
    src.plot(3, 4, kRed);
    src.hline(10, 12, 20, kRed);
    bitBlt(dst, 5, 7, src, 0, 0, 39, 29);
    EXPECT_EQ(dst.damage().y1, 7 + 4);
    EXPECT_EQ(dst.damage().y2, 7 + 20);
    EXPECT_EQ(dst.damage().x1, 5);
    EXPECT_EQ(dst.damage().x2, 5 + 39);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(dst.pixel(5 + x, 7 + y), src.pixel(x, y)) << x << "," << y;
    // Untracked, the whole rectangle is copied as before.
    Context plain(60, 50);
    bitBlt(plain, 5, 7, src, 0, 0, 39, 29);
    EXPECT_EQ(plain.pixel(5 + 3, 7 + 4), kRed);
    EXPECT_EQ(plain.pixel(5, 7), kBlue);
}

}  // namespace
