// The line shows: which pixels each system's samples, string at rest, ticks
// and red dot take, how the components move, the central wave seen along a
// line, and a frame that allocates nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "commands/wave_selection.h"
#include "gfx/color.h"
#include "gfx/context.h"
#include "gfx/text.h"
#include "screen/screen_modes.h"
#include "shows/line_view.h"
#include "screen/wave_area_layout.h"
#include "support/alloc_counter.h"
#include "support/line_harness.h"
#include "support/mismatches.h"
#include "support/pixels.h"
#include "commands/motion_keys.h"
#include "wave/motion.h"
#include "commands/third_system_keys.h"

namespace {

using gfx::Color;
using gfx::Context;
using lwtest::kMoving;
using lwtest::kNone;
using lwtest::Lines;
using Rows = std::vector<int>;

Rows span(int y0, int y1) {
    Rows r;
    for (int y = y0; y <= y1; ++y) r.push_back(y);
    return r;
}

Rows merged(Rows a, const Rows& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    return a;
}

// Slot 3's profile worked by hand, in pixels of displacement (uy = 25) for an
// amplitude factor of 1: builtinProfile3(a/25) runs from -4 at a = 0 up to 4 at a = 125
// and back down at 250, its period of 10 units; it is even.
double tri3(double a) {
    const double m = std::fmod(std::fabs(a), 250.0);
    return m <= 125 ? 1.6 * m - 100 : 300 - 1.6 * m;
}

// The rounded displacement in rows, upward positive; the cases are chosen
// so that no value lies near a half.
int up(double pixels) { return static_cast<int>(std::lround(pixels)); }

// The red dot: rows yc-1..yc+1 five pixels wide, rows yc-2 and yc+2 three;
// cut at the edges of the area (only its centre is brought into the area).
void expectDot(const Lines& h, int xc, int yc) {
    const Color red = h.p.screen.redColour;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            if (xc + dx < 0 || xc + dx >= h.p.screen.width) continue;
            const bool in = std::abs(dy) < 2 || std::abs(dx) < 2;
            EXPECT_EQ(h.at(xc + dx, yc + dy) == red, in) << "dot at " << xc << "," << yc << " +" << dx << "," << dy;
        }
    for (int d : {-3, 3}) {
        EXPECT_NOT_COLOUR(h.at(xc + d, yc), red) << xc << "," << yc;
        EXPECT_NOT_COLOUR(h.at(xc, yc + d), red) << xc << "," << yc;
    }
}

// --- The two lines of show 1/7 at v = 0 -------------------------------------
//
// Slot 3's forward component alone, frozen at t = 0, with the amplitude factor
// 1.25: sample a of either line lies 2a - 125 rows above its row up to a = 125
// and 375 - 2a above from there, never on the row itself. The red point is at
// 4 units, column offset 100, where the wave stands 75 rows above the row.
// S0 (row 131) samples offsets 0 to 250, S1 (row 261) 1 to 249; both segments
// end at offsets 0 and 250.

struct WrapCase {
    double origin;
    int xa, xb;  // screen columns of the segment's ends
    const char* what;
};

constexpr WrapCase kWrapCases[] = {
    {250, 250, 500, "inside the area"},
    {900, 900, 150, "across the right edge"},
    {-100, 900, 150, "a negative origin"},
    {750, 750, 0, "ending on column 0"},
    {749, 749, 999, "ending on the last column"},
};

void drawForwardFrozen(Lines& h, double origin) {
    h.components(3, kNone, kNone, kNone);
    h.p.shows.factorY = 1.25;
    h.p.motion.t = 0;
    h.p.motion.redPoint = 4;
    h.p.screen.origin = origin;
    lw::frame(h.p);
}

TEST(LineShow, SamplesOfEachSystemLieOnTheirRowsOnBothSidesOfTheEdge) {
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.what);
        Lines h;
        drawForwardFrozen(h, c.origin);
        const Color white = h.p.screen.waveColour;
        ASSERT_EQ(h.W(0), c.xa);
        ASSERT_EQ(h.W(250), c.xb);
        for (int a = 0; a <= 250; ++a) {
            if (a >= 98 && a <= 102) continue;  // under the red dots
            const int lift = up(1.25 * tri3(a));
            EXPECT_COLOUR(h.at(h.W(a), 131 - lift), white) << "S0 offset " << a;
            if (a == 0 || a == 250) continue;
            EXPECT_COLOUR(h.at(h.W(a), 261 - lift), kMoving) << "S1 offset " << a;
            // One sample of each system in the column and nothing else.
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), h.W(a), white).size(), 1u) << a;
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), h.W(a), kMoving).size(), 1u) << a;
        }
        // The end columns: the ticks of both lines and S0's own sample, 125
        // rows below its row; S1 samples neither end.
        const Rows ends = merged(merged(span(128, 134), {256}), span(258, 264));
        for (int x : {c.xa, c.xb}) {
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, white), ends) << "column " << x;
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, kMoving), Rows{}) << "column " << x;
        }
        // Just outside the segment only the strings at rest.
        for (int a : {-1, 251}) {
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), h.W(a), white), Rows{131}) << "offset " << a;
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), h.W(a), kMoving), Rows{261}) << "offset " << a;
        }
    }
}

TEST(LineShow, StringAtRestTicksAndRedPointsAtEveryColumn) {
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.what);
        Lines h;
        drawForwardFrozen(h, c.origin);
        const lw::ScreenState& s = h.p.screen;
        const int red = h.W(100);
        auto atRest = [&](int x) { return c.xb < c.xa ? x >= c.xb && x <= c.xa : x <= c.xa || x >= c.xb; };
        struct Line {
            int row;
            Color colour;
        };
        for (const Line& ln : {Line{131, s.waveColour}, Line{261, kMoving}}) {
            int wrong = 0;
            for (int x = 0; x < s.width; ++x) {
                Color want = s.areaBackground;  // inside the segment no sample falls on the row
                if (x == c.xa || x == c.xb)
                    want = s.waveColour;
                else if (x == red)
                    want = s.redColour;
                else if (atRest(x))
                    want = ln.colour;
                if (h.at(x, ln.row) != want && wrong++ < 5)
                    ADD_FAILURE() << "row " << ln.row << " column " << x << ": " << std::hex << h.at(x, ln.row)
                                  << " want " << want;
            }
            EXPECT_EQ(wrong, 0) << "row " << ln.row;
            // End ticks three rows each way in S0's colour, the red tick in red.
            for (int x : {c.xa, c.xb}) {
                EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, s.waveColour, ln.row - 4, ln.row + 4), span(ln.row - 3, ln.row + 3)) << x;
            }
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), red, s.redColour, ln.row - 4, ln.row + 4), span(ln.row - 3, ln.row + 3));
        }
        expectDot(h, red, 131 - 75);
        expectDot(h, red, 261 - 75);
    }
}

// --- Motion of the components -----------------------------------------------

// Four half-periods: nodes at offsets 125, 250 and 375 inside the segment
// (columns 375, 500, 625). Over one whole period the samples there never
// leave the rows, while the point beside the first antinode swings nearly
// 100 rows each way.
TEST(LineShowMotion, NodesOfTheStandingWaveStayOnTheRestRows) {
    Lines h;
    h.p.waves.halfPeriods = 4;
    h.p.motion.dt = 0.01;  // one period of ct = 10 in 200 frames
    const Color white = h.p.screen.waveColour;
    int bottom = 0, top = 1000;  // the extreme rows of that point
    for (int k = 0; k < 200; ++k) {
        lw::frame(h.p);
        for (int x : {375, 500, 625}) {
            ASSERT_EQ(lwtest::rowsOfColour(h.waveArea(), x, white), Rows{131}) << "frame " << k << " column " << x;
            ASSERT_EQ(lwtest::rowsOfColour(h.waveArea(), x, kMoving), Rows{261}) << "frame " << k << " column " << x;
        }
        const Rows r = lwtest::rowsOfColour(h.waveArea(), 312, white);
        ASSERT_EQ(r.size(), 1u) << k;
        bottom = std::max(bottom, r[0]);
        top = std::min(top, r[0]);
    }
    EXPECT_EQ(bottom, 131 + 99);
    EXPECT_EQ(top, 131 - 99);
}

// One component alone travels at c: with dt = 0.04 the wave moves c dt ux = 5
// pixels per frame, right for the forward one and left for the backward one.
TEST(LineShowMotion, EachComponentAloneTravelsAtTheSpeedOfTheWaves) {
    struct Case {
        int componentMode;
        int step;  // columns per frame
        const char* what;
    } cases[] = {{0, 5, "forward, to the right"}, {1, -5, "backward, to the left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Lines h;
        if (c.componentMode == 0)
            h.components(3, kNone, kNone, kNone);
        else
            h.components(kNone, 3, kNone, kNone);
        h.p.motion.dt = 0.04;
        struct System {
            Color colour;
            int row;
        };
        const System systems[] = {{h.p.screen.waveColour, 131}, {kMoving, 261}};
        // Rows of samples 3..247 (clear of the red dots at offset 0), frame by frame.
        // One sample per column: a column with none or several counts
        // against the frame.
        lwtest::Mismatches single, travelled;
        auto sampleRows = [&](const System& sy) {
            std::vector<int> r(251, -1);
            for (int a = 3; a <= 247; ++a) {
                const Rows rows = lwtest::rowsOfColour(h.waveArea(), 250 + a, sy.colour, sy.row - 60, sy.row + 60);
                single.check(rows.size() == 1, [&] {
                    return "offset " + std::to_string(a) + " has " + std::to_string(rows.size()) + " samples";
                });
                if (rows.size() == 1) r[a] = rows[0];
            }
            return r;
        };
        lw::frame(h.p);
        std::vector<std::vector<int>> first;
        for (const System& sy : systems) first.push_back(sampleRows(sy));
        for (int k = 1; k <= 12; ++k) {
            lw::frame(h.p);
            for (int i = 0; i < 2; ++i) {
                const std::vector<int> now = sampleRows(systems[i]);
                int compared = 0, moved = 0;
                for (int a = 3; a <= 247; ++a) {
                    const int from = a - c.step * k;
                    if (from < 3 || from > 247) continue;
                    ++compared;
                    moved += now[a] != first[i][a];
                    travelled.check(now[a] == first[i][from], [&] {
                        return "system " + std::to_string(i) + " frame " + std::to_string(k) + " offset " +
                               std::to_string(a) + ": row " + std::to_string(now[a]) + ", want " +
                               std::to_string(first[i][from]);
                    });
                }
                EXPECT_GT(compared, 100);
                EXPECT_GT(moved, 50) << "frame " << k;  // the picture did change
            }
        }
        EXPECT_TRUE(single.none());
        EXPECT_TRUE(travelled.none()) << "samples that did not travel " << c.step << " columns per frame";
    }
}

// --- A moving system --------------------------------------------------------
//
// At v = 0.6c: beta = 0.8, forward factor forwardFactor = 2, backward backwardFactor = 0.5, set by
// hand with t = 0 and its origin at S0's. Its segment is 0.8 of S0's (200
// pixels): samples 1 to 199, end ticks at offsets 0 and 200. The forward
// profile is squeezed twice, the backward one stretched twice, and a phase of
// 5 (half of slot 3's period) turns either one over. The red point at 5 of its
// own units lies 4 units from its origin: offset 100, where the dot rides on
// the sample.

struct MovingCase {
    int system;  // 1 or 2
    int componentMode;
    double php, phm;
    double (*lift)(double a);  // rows above the line, amplitude factor 0.25
    const char* what;
};

double fwd(double a) { return 0.25 * tri3(2 * a); }
double fwdTurned(double a) { return -0.25 * tri3(2 * a); }
double bwd(double a) { return -0.25 * tri3(a / 2); }
double bwdTurned(double a) { return 0.25 * tri3(a / 2); }
double standingTurned(double a) { return fwdTurned(a) + bwd(a); }

const MovingCase kMovingCases[] = {
    {1, 0, 0, 0, fwd, "S1 forward"},
    {1, 1, 0, 0, bwd, "S1 backward"},
    {1, 0, 5, 0, fwdTurned, "S1 forward, phase 5"},
    {1, 1, 0, 5, bwdTurned, "S1 backward, phase 5"},
    {1, 2, 5, 0, standingTurned, "S1 both, forward phase 5"},
    {2, 0, 0, 0, fwd, "S2 forward"},
    {2, 1, 0, 5, bwdTurned, "S2 backward, phase 5"},
    {2, 2, 5, 0, standingTurned, "S2 both, forward phase 5"},
};

TEST(LineShow, AMovingSystemCarriesItsOwnFactorsPhasesAndLength) {
    for (const MovingCase& c : kMovingCases) {
        SCOPED_TRACE(c.what);
        Lines h;
        lw::MotionState& m = h.p.motion;
        if (c.system == 2) lw::thirdSystem(h.p);  // S2 on: rows 98 (S2), 196 (S0), 294 (S1)
        m.s0Visible = false;
        if (c.componentMode == 0) h.components(3, kNone, kNone, kNone);
        if (c.componentMode == 1) h.components(kNone, 3, kNone, kNone);
        h.p.shows.factorY = 0.25;
        double& v = c.system == 1 ? m.s1.v : m.s2.v;
        double& beta = c.system == 1 ? m.s1.beta : m.s2.beta;
        double& forwardFactor = c.system == 1 ? m.s1.forwardFactor : m.s2.forwardFactor;
        double& backwardFactor = c.system == 1 ? m.s1.backwardFactor : m.s2.backwardFactor;
        double& forwardPhase = c.system == 1 ? m.s1.forwardPhase : m.s2.forwardPhase;
        double& backwardPhase = c.system == 1 ? m.s1.backwardPhase : m.s2.backwardPhase;
        v = 3, beta = 0.8, forwardFactor = 2, backwardFactor = 0.5, forwardPhase = c.php, backwardPhase = c.phm;
        m.redPoint = 5;
        lw::frame(h.p);
        const int row = static_cast<int>(c.system == 1 ? h.p.motion.s1.lineRow : h.p.motion.s2.lineRow);
        ASSERT_EQ(row, c.system == 1 ? 261 : 98);
        for (int a = 1; a <= 199; ++a) {
            if (a >= 98 && a <= 102) continue;  // the red dot
            EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 250 + a, kMoving, row - 55, row + 55), Rows{row - up(c.lift(a))})
                << "offset " << a;
        }
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 450, h.p.screen.waveColour, row - 4, row + 4), span(row - 3, row + 3));
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 450, kMoving, row - 55, row + 55), Rows{}) << "no sample at its end";
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 451, kMoving, row - 55, row + 55), Rows{row}) << "string at rest";
        // The dot's middle row (the red tick may cross the rest of it).
        const int dot = row - up(c.lift(100));
        for (int x = 345; x <= 355; ++x)
            EXPECT_EQ(h.at(x, dot) == h.p.screen.redColour, x >= 348 && x <= 352) << "dot row " << dot << " column " << x;
    }
}

// S2 first, then S1, then S0, each over the ones before. S1 is moved 2 units
// (50 pixels) ahead so that its string at rest and its end tick stand where
// an earlier system's wave passes; the forward wave at t = 0 is drawn tall
// enough to cross the later system's row. Each pixel is looked at with each
// system alone (the earlier one puts the moving colour there, the later one
// S0's white) and with both.
TEST(LineShow, LaterSystemsAreDrawnOverEarlierOnes) {
    struct Case {
        int earlier, later;  // systems
        double factorY;
        int x, y;
        const char* what;
    } cases[] = {
        // S0's first sample, 130 rows down, on S1's string at rest.
        {1, 0, 1.3, 250, 261, "S0 over S1"},
        // S2's sample at offset 50, 196 rows down, on S1's end tick.
        {2, 1, 9.8, 300, 294, "S1 over S2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto draw = [&](bool earlier, bool later) {
            Lines h;
            lw::MotionState& m = h.p.motion;
            if (c.earlier == 2) lw::thirdSystem(h.p);  // rows 98 (S2), 196 (S0), 294 (S1)
            h.components(3, kNone, kNone, kNone);
            m.s1.startOffset = 2;
            m.redPoint = 4;
            h.p.shows.factorY = c.factorY;
            bool* shown[3] = {&m.s0Visible, &m.s1.visible, &m.s2.visible};
            *shown[0] = false;
            *shown[c.earlier] = earlier;
            *shown[c.later] = later;
            lw::frame(h.p);
            const Color px = h.at(c.x, c.y);
            return px == h.p.screen.waveColour ? "white" : px == kMoving ? "moving" : "other";
        };
        EXPECT_STREQ(draw(true, false), "moving");
        EXPECT_STREQ(draw(false, true), "white");
        EXPECT_STREQ(draw(true, true), "white");
    }
}

// --- Hidden systems ---------------------------------------------------------

TEST(LineShow, AHiddenSystemDrawsNothingAtAll) {
    struct Case {
        bool three;
        int hidden;  // system 0, 1 or 2
    } cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 1}, {true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.three ? "three systems" : "two systems") + ", S" +
                     std::to_string(c.hidden) + " hidden");
        Lines h;
        lw::MotionState& m = h.p.motion;
        const lw::ScreenState& s = h.p.screen;
        if (c.three) lw::thirdSystem(h.p);
        (c.hidden == 0 ? m.s0Visible : c.hidden == 1 ? m.s1.visible : m.s2.visible) = 0;
        h.components(3, kNone, kNone, kNone);
        h.p.shows.factorY = 0.25;  // samples within 25 rows of their line
        lw::frame(h.p);
        const int rows[3] = {static_cast<int>(s.s0LineRow), static_cast<int>(h.p.motion.s1.lineRow), static_cast<int>(h.p.motion.s2.lineRow)};
        for (int sys = 0; sys < (c.three ? 3 : 2); ++sys) {
            int other = 0, red = 0, label = 0, line = 0;
            for (int y = rows[sys] - 30; y <= rows[sys] + 30; ++y)
                for (int x = 0; x < s.width; ++x) {
                    const Color px = h.at(x, y);
                    other += px != s.areaBackground;
                    red += px == s.redColour;
                    label += px == s.unitColour;
                    line += px == (sys == 0 ? s.waveColour : kMoving);
                }
            if (sys == c.hidden) {
                EXPECT_EQ(other, 0) << "S" << sys;
            } else {
                EXPECT_EQ(red, 21 + 7) << "S" << sys << ": red dot and red tick";
                EXPECT_GT(label, 0) << "S" << sys;
                EXPECT_GT(line, 700) << "S" << sys;
            }
        }
    }
}

// --- Show 2/7: the central wave along a line through its centre --------------
//
// Both systems at rest, t = 0.5 (ct = 2.5), amplitude factors 0.5, origin 500:
// S0 samples offsets -250..250 (slot 3) and S1 -250..249.

struct CentralCase {
    int slot, componentMode;
    double factorX;
    const char* what;
};

void drawCentral(Lines& h, const CentralCase& c, double redPoint, double t = 0.5) {
    lw::selectWave(h.p, c.slot, c.componentMode, h.p.screen.screenMode);
    h.p.waves.currentSlot = c.slot;
    h.p.shows.showIndex = lw::kShowCentralLine;
    h.p.screen.origin = 500;
    h.p.shows.factorX = c.factorX;
    h.p.shows.factorY = 0.5;
    h.p.motion.t = t;
    h.p.motion.redPoint = redPoint;
    lw::frame(h.p);
}

// With no sideways displacement every sample stands above its column: the
// curve on one side of the centre is the mirror image of the other.
TEST(CentralLineShow, TheCurveIsSymmetricAboutTheCentre) {
    const CentralCase cases[] = {
        {3, 2, 0.5, "slot 3, both components"}, {3, 0, 0.5, "slot 3, outgoing"}, {3, 1, 0.5, "slot 3, incoming"},
        {10, 2, 0, "slot 10, both"},            {10, 0, 0, "slot 10, outgoing"}, {10, 1, 0, "slot 10, incoming"},
    };
    for (const CentralCase& c : cases) {
        SCOPED_TRACE(c.what);
        Lines h;
        drawCentral(h, c, 5);  // red points at offset 125
        for (Color colour : {h.p.screen.waveColour, kMoving}) {
            int seen = 0, bent = 0;
            for (int a = 1; a <= 249; ++a) {
                if (a >= 123 && a <= 127) continue;
                const Rows right = lwtest::rowsOfColour(h.waveArea(), 500 + a, colour), left = lwtest::rowsOfColour(h.waveArea(), 500 - a, colour);
                EXPECT_EQ(right, left) << "offset " << a << std::hex << " colour " << colour;
                seen += right.size() == 1;
                bent += right.size() == 1 && right[0] != 131 && right[0] != 261;
            }
            EXPECT_GT(seen, 180);
            EXPECT_GT(bent, 150);
        }
    }
}

// The ends, outgoing component at t = 0: at 10 units from the centre
// builtinProfile3(-10) / 10 = -0.4 on both sides, 5 rows below the row. S0 samples both
// ends, S1 the back end only (a moving system skips a column at or beyond its
// exact front end).
TEST(CentralLineShow, SegmentEndsFromMinusLToL) {
    Lines h;
    drawCentral(h, {3, 0, 0.5, ""}, 5, 0);
    const Color white = h.p.screen.waveColour;
    const Rows ticks = merged(span(128, 134), span(258, 264));
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 250, white), merged(ticks, {136}));
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 750, white), merged(ticks, {136}));
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 250, kMoving), Rows{266});
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 750, kMoving), Rows{});
    for (int x : {249, 751}) {
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, white), Rows{131}) << x;
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), x, kMoving), Rows{261}) << x;
    }
}

// At the exact centre the distance 0 is replaced by epsilon = 0.05: the
// sample there is finite and sits where the wave at 0.05 units is.
// Slot 3: (f(2.45) - f(2.55)) / 0.05 = -3.2 for both components, -1.6 for
// either alone; times 12.5 pixels.
TEST(CentralLineShow, TheSampleAtTheCentreIsTakenBesideIt) {
    struct Case {
        int componentMode;
        int lift;
    } cases[] = {{2, -40}, {0, -20}, {1, -20}};
    for (const Case& c : cases) {
        SCOPED_TRACE("componentMode " + std::to_string(c.componentMode));
        Lines h;
        drawCentral(h, {3, c.componentMode, 0.5, ""}, 5);
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 500, h.p.screen.waveColour), Rows{131 - c.lift});
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 500, kMoving), Rows{261 - c.lift});
    }
}

// Slot 10: y profile 3 sin u, x profile 6 cos(u/2). Beyond the centre the
// profiles change places, so with d = |x| both halves stand at the same height
// and are shifted the same way:
//   both:     Y = -6 cos 2.5 sin(d)/d,   X = 12 sin 1.25 sin(d/2)/d
//   outgoing: Y = 3 sin(2.5 - d)/d,      X = 6 cos((2.5 - d)/2)/d
//   incoming: Y = -3 sin(2.5 + d)/d,     X = -6 cos((2.5 + d)/2)/d
// times 12.5 pixels, worked with a calculator (up and right in the comments).
TEST(CentralLineShow, ALongitudinalWaveShiftsBothHalvesTheSameWay) {
    struct Point {
        int a, px, py;
    };
    struct Case {
        int componentMode;
        std::vector<Point> points;
    } cases[] = {
        {2,
         {
             {0, 571, 71},                       // 60.06, 71.17 (distance 0.05)
             {25, 593, 80}, {-25, 543, 80},      // 50.56, 68.25
             {100, 632, 142}, {-100, 432, 142},  // -11.37, 32.36
             {300, 797, 134}, {-300, 197, 134},  // -2.69, -3.31
         }},
        {0,
         {
             {25, 580, 94}, {-25, 530, 94},      // 37.41, 54.88
             {100, 614, 140}, {-100, 414, 140},  // -9.35, 13.72
             {300, 800, 131}, {-300, 200, 131},  // 0.23, 0.24
         }},
        {1,
         {
             {25, 538, 118}, {-25, 488, 118},    // 13.15, 13.37
             {100, 619, 133}, {-100, 419, 133},  // -2.02, 18.64
             {300, 796, 134}, {-300, 196, 134},  // -2.92, -3.55
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("componentMode " + std::to_string(c.componentMode));
        Lines h;
        drawCentral(h, {10, c.componentMode, 0.5, ""}, 5);
        for (const Point& pt : c.points) {
            EXPECT_COLOUR(h.at(pt.px, pt.py), h.p.screen.waveColour) << "S0 offset " << pt.a;
            EXPECT_COLOUR(h.at(pt.px, pt.py + 130), kMoving) << "S1 offset " << pt.a;
        }
    }
    // With the red points at the centre the dots ride on the centre samples.
    Lines h;
    drawCentral(h, {10, 2, 0.5, ""}, 0);
    expectDot(h, 571, 71);
    expectDot(h, 571, 71 + 130);
}

// S1 at 0.6c (beta 0.8, forwardFactor 2, backwardFactor 0.5, t = 0, red point at 5 units, column
// offset 100): distances from its centre count in its own units, x / 0.8.
// Slot 3, both components: for |x| <= 2.5, builtinProfile3(2x) - builtinProfile3(x/2) = 2.4 |x| and
// Y = 2.4 x / (1.25 x) = 1.92 toward the front, -1.92 behind; 24 rows at
// amplitude factor 0.5. At the centre: x = 0.05 and distance 0.05 / 0.8.
TEST(CentralLineShow, AMovingSystemMeasuresDistancesInItsOwnUnits) {
    Lines h;
    lw::MotionState& m = h.p.motion;
    m.s1.v = 3, m.s1.beta = 0.8, m.s1.forwardFactor = 2, m.s1.backwardFactor = 0.5;
    drawCentral(h, {3, 2, 0.5, ""}, 5, 0);
    for (int a = -62; a <= 62; ++a)
        EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 500 + a, kMoving), Rows{a >= 0 ? 261 - 24 : 261 + 24}) << "offset " << a;
    // Its segment: 200 pixels each way, the last column before the front end
    // sampled, the string at rest beyond both ends.
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 300, h.p.screen.waveColour, 257, 265), span(258, 264));
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 700, h.p.screen.waveColour, 257, 265), span(258, 264));
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 700, kMoving), Rows{});
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 299, kMoving), Rows{261});
    EXPECT_EQ(lwtest::rowsOfColour(h.waveArea(), 701, kMoving), Rows{261});
}

// --- No allocation per frame -----------------------------------------------------

TEST(LineShowAllocations, AFrameAllocatesNothing) {
    struct Case {
        int show;
        bool three;
    } cases[] = {{0, false}, {0, true}, {1, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("show " + std::to_string(c.show + 1) + (c.three ? ", three systems" : ", two systems"));
        Lines h;
        h.p.motion.dt = 0.0025;
        if (c.three) lw::thirdSystem(h.p);
        h.p.shows.showIndex = static_cast<lw::Show>(c.show);
        h.p.screen.origin = h.p.screen.showOrigins[c.show];
        for (int i = 0; i < 3; ++i) lw::frame(h.p);
        long n = 0;
        {
            lwtest::AllocationScope scope;
            for (int i = 0; i < 100; ++i) lw::frame(h.p);
            n = scope.count();
        }
        EXPECT_EQ(n, 0);
        EXPECT_GT(h.p.motion.t, 0.25);  // the frames did run
    }
}

}  // namespace
