/*
 * Shows that a key has no effect by comparing the program before and after it. A harness plays the
 * preparing keys as ordinary turns, a snapshot is taken, the key goes straight to the dispatch,
 * and a second snapshot is compared with the first. No frame runs between the two, so any
 * difference comes from the key alone. Apart from this, the third panel's place on the screen can
 * be counted for foreign pixels.
 */
#include "support/key_effects.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "commands/dispatch.h"
#include "gfx/context.h"
#include "screen/box_names.h"
#include "support/pixels.h"

namespace lwtest {
namespace {

// Dispatches one code without running a frame first.
void dispatchKey(Harness& h, int key) {
    // The dispatch reads its key from the loop state, so the code is stored there first.
    // Harness::press would run frames as well, and those can change the state and the picture on
    // their own.
    h.p.loop.keyCode = key;
    lw::dispatch(h.p);
}

// Everything the keys of the table may touch, by name, and the screen.
struct Snapshot {
    // Flags, integers and fractions are all held as double so that one loop can compare them; the
    // name is there for the failure message.
    std::vector<std::pair<std::string, double>> values;
    gfx::Context screen;
};

// Only what is listed here is compared: a key that changes some other field passes unnoticed until
// that field is added.
Snapshot snapshot(Harness& h) {
    const lw::Program& p = h.p;
    const lw::MotionState& m = p.motion;
    const lw::ScreenState& s = p.screen;
    Snapshot n;
    auto& v = n.values;
    v = {{"t", m.t},
         {"dt", m.dt},
         {"chosenDt", m.chosenDt},
         {"v", m.s1.v},
         {"speedS2", m.s2.v},
         {"beta", m.s1.beta},
         {"betaS2", m.s2.beta},
         {"redPoint", m.redPoint},
         {"forwardFactor", m.s1.forwardFactor},
         {"backwardFactor", m.s1.backwardFactor},
         {"forwardPhase", m.s1.forwardPhase},
         {"backwardPhase", m.s1.backwardPhase},
         {"startOffset", m.s1.startOffset},
         {"forwardFactorS2", m.s2.forwardFactor},
         {"backwardFactorS2", m.s2.backwardFactor},
         {"forwardPhaseS2", m.s2.forwardPhase},
         {"backwardPhaseS2", m.s2.backwardPhase},
         {"startOffsetS2", m.s2.startOffset},
         {"s0Visible", m.s0Visible},
         {"visible", m.s1.visible},
         {"visibleS2", m.s2.visible},
         {"thirdSystemOn", m.thirdSystemOn},
         {"copyS1OnSwitchOn", m.copyS1OnSwitchOn},
         {"followS1", m.followS1},
         {"redPointGridSlot", m.redPointGridSlot},
         {"screenMode", s.screenMode},
         {"width", s.width},
         {"height", s.height},
         {"s0LineRow", s.s0LineRow},
         {"lineRow", h.p.motion.s1.lineRow},
         {"lineRowS2", h.p.motion.s2.lineRow},
         {"twoSystemS0Row", s.twoSystemS0Row},
         {"twoSystemS1Row", s.twoSystemS1Row},
         {"threeSystemS0Row", s.threeSystemS0Row},
         {"threeSystemS1Row", s.threeSystemS1Row},
         {"threeSystemS2Row", s.threeSystemS2Row},
         {"origin", s.origin},
         {"areaBackground", s.areaBackground},
         {"waveColour", s.waveColour},
         {"movingColour", s.movingColour},
         {"savedWaveColour", s.savedWaveColour},
         {"savedMovingColour", s.savedMovingColour},
         {"clockOption.bg", s.clockOption.bg},
         {"unitOption.bg", s.unitOption.bg},
         {"showIndex", p.shows.showIndex},
         {"planeWave", p.shows.planeWave},
         {"planeAngle", p.shows.planeAngle},
         {"s0KeepsCentralWave", m.s0KeepsCentralWave},
         {"keepsCentralWave", m.s1.keepsCentralWave},
         {"keepsCentralWaveS2", m.s2.keepsCentralWave},
         {"componentMode", p.shows.componentMode},
         {"outgoingY", p.shows.outgoingY},
         {"incomingY", p.shows.incomingY},
         {"outgoingX", p.shows.outgoingX},
         {"incomingX", p.shows.incomingX},
         {"currentSlot", p.waves.currentSlot},
         {"halfPeriods", p.waves.halfPeriods},
         {"groupStart", p.waves.groupStart},
         {"clockCount", p.clocks.clockCount},
         {"frameDelay", p.loop.frameDelay},
         {"running", p.loop.running ? 1 : 0},
         {"lastClickableBox", p.panel.lastClickableBox},
         {"heldBox", p.panel.heldBox},
         {"modeSets", h.gx.modeSets}};
    // Each box gets an entry of its own, so a failure names the box, as in boxLit[40].
    for (int b = 0; b < lw::kBoxCount; ++b)
        v.push_back({"boxLit[" + std::to_string(b) + "]", p.panel.boxLit[b]});
    // Taken along with the values, so that state and picture belong to the same moment.
    n.screen = h.gx.screen();
    return n;
}

// Values must be exactly equal, with no tolerance, since an untouched number keeps its value. A
// NaN would be reported as changed, because it never equals itself.
void expectSame(const Snapshot& before, const Snapshot& after) {
    // The loop walks both lists with one index, so unequal lengths end the comparison at once.
    // Single values use EXPECT instead, so every changed one is reported.
    ASSERT_EQ(before.values.size(), after.values.size());
    for (std::size_t i = 0; i < before.values.size(); ++i)
        EXPECT_EQ(before.values[i].second, after.values[i].second) << before.values[i].first;
    // A differing size ends the comparison before any pixels are counted.
    ASSERT_EQ(before.screen.width(), after.screen.width());
    ASSERT_EQ(before.screen.height(), after.screen.height());
    EXPECT_EQ(differences(after.screen, before.screen), 0) << "pixels of the screen changed";
}

}  // namespace

// The preparing keys are pressed in the order given, each with its whole turn, and an empty list
// tests the key on a freshly started quiet program.
void expectKeyChangesNothing(const std::vector<int>& before, int key) {
    Harness h;
    for (int k : before) h.press(k);
    const Snapshot was = snapshot(h);
    dispatchKey(h, key);
    expectSame(was, snapshot(h));
    // The snapshot leaves keyCode out because storing the key changes it anyway, so it is checked
    // here by itself.
    EXPECT_KEY(h.p.loop.keyCode, key);  // nothing rewrote it
}

// The box's own x and y serve as screen coordinates directly: a box at (10, 20) of 30 x 40 is
// counted between (10, 20) and (40, 60).
int pixelsOfTheThirdPanel(Harness& h) {
    const lw::BoxRec& b = h.p.panel.boxes[lw::kBoxS2Panel];
    return countOtherIn(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h, h.p.screen.windowBackground);
}

}  // namespace lwtest
