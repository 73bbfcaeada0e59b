#include "core/startup.h"

#include <cmath>

#include "core/show_script.h"
#include "screen/box_highlight.h"
#include "screen/screen_modes.h"
#include "state/constants.h"
#include "state/program.h"
#include "wave/compression.h"
#include "wave/wave_table.h"

namespace lw {
namespace {

// Every plane-0 factor 1, every plane-1 factor 0.2; wave slot 0 is drawn at
// 0.4 of its amplitude except for its y amplitude in show 7/7.
void scaleTables(ShowState& sh) {
    for (ReducTable* t : {&sh.builtinFactorsX, &sh.builtinFactorsY, &sh.constructedFactorsX, &sh.constructedFactorsY}) {
        for (auto& show : (*t)[0]) show.fill(1.0);
        for (auto& show : (*t)[1]) show.fill(0.2);
    }
    for (int s = 0; s < 7; ++s) sh.builtinFactorsX[0][s][0] = sh.builtinFactorsY[0][s][0] = 0.4;
    sh.builtinFactorsY[0][6][0] = 1.0;
}

}  // namespace

void startup(Program& p) {
    ScreenState& s = p.screen;
    WaveState& w = p.waves;
    MotionState& m = p.motion;
    ShowState& sh = p.shows;

    // The compression wave's frequency range.
    sh.omega = pi / 4;
    sh.maxOmega = 2 * pi;
    sh.minOmega = pi / 5;
    sh.omegaStep = pi / 100;

    // The profile table, the periods of the slots and their saved copies.
    fillWaveTable(w, m.c);

    // Amplitude tables.
    scaleTables(sh);

    // Scales and projections.
    w.ux = w.uy = 25;
    sh.gridSpacingY = sh.gridSpacingX = 25.0;
    sh.latticeSpacingY = sh.latticeSpacingX = 5.0;
    sh.latticeAlpha = pi / 2;
    sh.alpha = pi / 3;
    sh.cosAlpha = std::cos(sh.alpha);
    sh.sinAlpha = std::sin(sh.alpha);
    sh.surfaceScale = sh.projectionScale = 0.8;
    sh.latticeScale = 0.4;

    // Node radii of the compression wave.
    fillTanRoots(sh);

    // Direction of the plane wave.
    sh.planeAngle = -pi / 6;
    sh.planeAngleStep = pi / 180;
    sh.planeAngleSnap = sh.planeAngleStep / 2;
    sh.cosPlaneAngle = std::cos(sh.planeAngle);
    sh.sinPlaneAngle = std::sin(sh.planeAngle);

    // Time steps and offsets.
    m.speedStep = 0.02;
    m.chosenDt = m.dt = kStartTimeStep;
    m.lineShowDt = m.dt;
    m.planeShowDt = kPlaneStepFactor * m.dt;

    // Contraction and the factors of S1 and S2, and of one speed step.
    for (MovingSystem* sy : {&m.s1, &m.s2}) {
        sy->beta = std::sqrt(1 - sy->v * sy->v / (m.c * m.c));
        sy->forwardFactor = (1 + sy->v / m.c) / sy->beta;
        sy->backwardFactor = (1 - sy->v / m.c) / sy->beta;
    }
    m.stepBeta = std::sqrt(1 - m.speedStep * m.speedStep / (m.c * m.c));
    m.stepForwardFactor = (1 + m.speedStep / m.c) / m.stepBeta;
    m.stepBackwardFactor = (1 - m.speedStep / m.c) / m.stepBeta;

    // The current wave and components.
    w.currentSlot = 3;
    sh.outgoingX = sh.incomingX = w.xProfiles[w.currentSlot];
    w.halfPeriods = w.slotHalfPeriods[w.currentSlot];
    s.screenMode = kModeF4;

    // The window opens in screen mode 3, with no box lit yet. The mode is entered
    // twice in a row, as keys F1 and F3 enter theirs: a mode entry rebuilds
    // the whole screen from the state, so the second gives the same picture,
    // and start-up goes through exactly what a mode key does.
    enterScreenMode(p, s.screenMode);
    enterScreenMode(p, s.screenMode);

    // The current wave's box and the component box are lit.
    showLitBoxes(p);

    // The automatic show's first pause starts now; it is that of entry 0,
    // nothing, so the first frame already asks for the show's first key.
    p.autoshow.pauseStart = p.gx.pauseClockMs();
    p.autoshow.pauseLength = showScriptPauses[p.autoshow.showEntry];

    // The main loop begins.
    p.loop.lastAdvance = p.gx.uclock();
}

}  // namespace lw
