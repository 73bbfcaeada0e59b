#include "commands/motion_keys.h"

#include "screen/box_highlight.h"
#include "screen/status_fields.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

void speedKey(Program& p, int dir) {
    if (stepSpeed(p.motion, p.motion.s1, dir) && p.screen.screenMode != kModeF1) writeSpeed(p, 1);
}

void redPointKey(Program& p, int dir) {
    stepRedPoint(p.motion, p.waves, p.shows.showIndex, dir);
    if (p.screen.screenMode != kModeF1) writeRedPoint(p);
}

// A system drawn or hidden by its key; when none would be left, `other`
// comes back.
void toggleShown(Program& p, bool& flag, int other) {
    flag = !flag;
    keepOneShown(p.motion, other);
    showLitBoxes(p);
}

}  // namespace

void speedUp(Program& p) { speedKey(p, 1); }
void speedDown(Program& p) { speedKey(p, -1); }
void redPointRight(Program& p) { redPointKey(p, 1); }
void redPointLeft(Program& p) { redPointKey(p, -1); }

void alignOrigins(Program& p) {
    alignSystems(p.motion);
    if (p.screen.screenMode != kModeF1) writeRedPoint(p);
}

void resetSystems(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    ClockState& k = p.clocks;
    const int screenMode = s.screenMode;

    // Each setting goes back to its start value, its box with it.
    resetMotion(m, k);
    resetOrigins(s);
    s.origin = s.showOrigins[p.shows.showIndex];
    showLitBoxes(p);

    if (screenMode != 0) {
        writeSpeed(p, 1);
        writeRedPoint(p);
        if (m.thirdSystemOn) writeSpeed(p, 2);
        blankDistanceCaption(p, 1);
        if (m.thirdSystemOn) blankDistanceCaption(p, 2);
    }

    computeLayouts(s, s.height);
    if (m.thirdSystemOn) {
        // The same turn goes on as key T, which switches the third system off
        // and brings the two-system rows back.
        takeThreeSystemRows(s, m);
        p.loop.keyCode = 'T';
    } else {
        takeTwoSystemRows(s, m);
    }
}

void observerFollows(Program& p) {
    MotionState& m = p.motion;
    m.followS1 = !m.followS1;
    showLitBoxes(p);
}

void toggleS0(Program& p) { toggleShown(p, p.motion.s0Visible, 1); }
void toggleS1(Program& p) { toggleShown(p, p.motion.s1.visible, 0); }

}  // namespace lw
