#include "commands/third_system_keys.h"

#include "screen/box_highlight.h"
#include "screen/box_names.h"
#include "screen/box_panel.h"
#include "screen/screen_modes.h"
#include "screen/status_fields.h"
#include "screen/wave_area_layout.h"
#include "state/program.h"
#include "wave/motion.h"

namespace lw {
namespace {

void switchOn(Program& p) {
    MotionState& m = p.motion;
    const int screenMode = p.screen.screenMode;

    p.panel.lastClickableBox = kBoxS2Last;  // the mouse reaches S2's boxes
    switchToThreeSystemRows(p.screen, m);
    if (m.copyS1OnSwitchOn) {
        m.s2.motion() = m.s1.motion();
        m.copyS1OnSwitchOn = false;
    }
    showThirdSystemPanel(p);
    m.thirdSystemOn = true;
    writeSpeed(p, 2);
    writeWaveSpeedS2(p, screenMode);
    m.s2.visible = true;
    showLitBoxes(p);
    if (p.clocks.clockCount != 0) drawDistanceCaption(p, 2);
}

void switchOff(Program& p) {
    MotionState& m = p.motion;

    m.s2.visible = false;
    m.thirdSystemOn = false;
    hideThirdSystemPanel(p);
    switchToTwoSystemRows(p.screen, m);
    p.panel.lastClickableBox = kBoxMainLast;
    // A box of the panel just hidden that the mouse holds is let go with it:
    // its release must not draw it lit where the panel was.
    if (p.panel.heldBox > kBoxMainLast) p.panel.heldBox = -1;
    blankDistanceCaption(p, 2);
    keepOneShown(m, 0);
    showLitBoxes(p);
}

void speedKeyS2(Program& p, int dir) {
    if (!p.motion.thirdSystemOn) return;
    if (stepSpeed(p.motion, p.motion.s2, dir) && p.screen.screenMode != kModeF1) writeSpeed(p, 2);
}

}  // namespace

void thirdSystem(Program& p) {
    MotionState& m = p.motion;
    ScreenState& s = p.screen;
    if (s.screenMode <= 2) {
        // The third system needs one of the two large screen modes.
        rescaleTimeStep(m, s.screenMode, kModeF4);
        s.screenMode = kModeF4;
        enterScreenMode(p, kModeF4);
        showLitBoxes(p);
    }
    if (!m.thirdSystemOn)
        switchOn(p);
    else
        switchOff(p);
}

void switchThirdSystemOff(Program& p) { p.loop.keyCode = 'T'; }

void copyS1MotionToS2(Program& p) {
    p.motion.s2.motion() = p.motion.s1.motion();
    writeSpeed(p, 2);
}

void toggleS2(Program& p) {
    MotionState& m = p.motion;
    m.s2.visible = !m.s2.visible;
    keepOneShown(m, 0);
    showLitBoxes(p);
    if (!m.s2.visible)
        blankDistanceCaption(p, 2);
    else if (p.clocks.clockCount != 0)
        drawDistanceCaption(p, 2);
}

void speedUpS2(Program& p) { speedKeyS2(p, 1); }
void speedDownS2(Program& p) { speedKeyS2(p, -1); }

}  // namespace lw
