#include "commands/motion_keys.h"

#include "screen/box_highlight.h"
#include "screen/status_fields.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

void speedKey(Program& p, int dir) {
    if (stepSpeed(p.motion, p.motion.s1, dir) && p.screen.md != 0) ecritvb(p, 1);
}

void redPointKey(Program& p, int dir) {
    stepRedPoint(p.motion, p.waves, p.shows.whatisshow, dir);
    if (p.screen.md != 0) ecritorr(p);
}

// A system drawn or hidden by its key; when none would be left, `other`
// comes back.
void toggleShown(Program& p, int& flag, int other) {
    flag = flag == 0 ? 1 : 0;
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
    if (p.screen.md != 0) ecritorr(p);
}

void resetSystems(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    ClockState& k = p.clocks;
    const int md = s.md;

    // Each setting goes back to its start value, its box with it.
    resetMotion(m, k);
    resetOrigins(s);
    s.origin = s.originshow[p.shows.whatisshow];
    showLitBoxes(p);

    if (md != 0) {
        ecritvb(p, 1);
        ecritorr(p);
        if (m.thirds != 0) ecritvb(p, 2);
        blankDistanceCaption(p, 1);
        if (m.thirds != 0) blankDistanceCaption(p, 2);
    }

    computeLayouts(s, s.height);
    if (m.thirds != 0) {
        // The same turn goes on as key T, which switches the third system off
        // and brings the two-system rows back.
        takeThreeSystemRows(s, m);
        p.loop.ch = 'T';
    } else {
        takeTwoSystemRows(s, m);
    }
}

void observerFollows(Program& p) {
    MotionState& m = p.motion;
    m.followsv = m.followsv == 0 ? 1 : 0;
    showLitBoxes(p);
}

void toggleS0(Program& p) { toggleShown(p, p.motion.nohides0, 1); }
void toggleS1(Program& p) { toggleShown(p, p.motion.s1.nohidesv, 0); }

}  // namespace lw
