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
    for (ReducTable* t : {&sh.reductabondex, &sh.reductabondey, &sh.reductabondecx, &sh.reductabondecy}) {
        for (auto& show : (*t)[0]) show.fill(1.0);
        for (auto& show : (*t)[1]) show.fill(0.2);
    }
    for (int s = 0; s < 7; ++s) sh.reductabondex[0][s][0] = sh.reductabondey[0][s][0] = 0.4;
    sh.reductabondey[0][6][0] = 1.0;
}

}  // namespace

void startup(Program& p) {
    ScreenState& s = p.screen;
    WaveState& w = p.waves;
    MotionState& m = p.motion;
    ShowState& sh = p.shows;

    // The compression wave's frequency range.
    sh.omega = pi / 4;
    sh.maxiomega = 2 * pi;
    sh.miniomega = pi / 5;
    sh.pasomega = pi / 100;

    // The profile table, the periods of the slots and their saved copies.
    fillWaveTable(w, m.c);

    // Amplitude tables.
    scaleTables(sh);

    // Scales and projections.
    w.ux = w.uy = 25;
    sh.hgrid = sh.wgrid = 25.0;
    sh.hgridg = sh.wgridg = 5.0;
    sh.alphag = pi / 2;
    sh.alpha = pi / 3;
    sh.cosalpha = std::cos(sh.alpha);
    sh.sinalpha = std::sin(sh.alpha);
    sh.reducpersp = sh.reducp = 0.8;
    sh.reducpgris = 0.4;

    // Node radii of the compression wave.
    remplittanxegx(sh);

    // Direction of the plane wave.
    sh.gam = -pi / 6;
    sh.pasgam = pi / 180;
    sh.epsilongam = sh.pasgam / 2;
    sh.cosgam = std::cos(sh.gam);
    sh.singam = std::sin(sh.gam);

    // Time steps and offsets.
    m.dv = 0.02;
    m.sdt = m.dt = kStartTimeStep;
    m.dtline = m.dt;
    m.dtgrid = kPlaneStepFactor * m.dt;

    // Contraction and the factors of S1 and S2, and of one speed step.
    for (MovingSystem* sy : {&m.s1, &m.s2}) {
        sy->beta = std::sqrt(1 - sy->v * sy->v / (m.c * m.c));
        sy->kpv = (1 + sy->v / m.c) / sy->beta;
        sy->kmv = (1 - sy->v / m.c) / sy->beta;
    }
    m.bdv = std::sqrt(1 - m.dv * m.dv / (m.c * m.c));
    m.kpdv = (1 + m.dv / m.c) / m.bdv;
    m.kmdv = (1 - m.dv / m.c) / m.bdv;

    // The current wave and components.
    w.nw = 3;
    sh.ifx = sh.igx = w.lxw[w.nw];
    w.nperiod = w.nperiodi[w.nw];
    s.md = 3;

    // The window opens in screen mode 3, with no box lit yet. The mode is entered
    // twice in a row, as keys F1 and F3 enter theirs: a mode entry rebuilds
    // the whole screen from the state, so the second gives the same picture,
    // and start-up goes through exactly what a mode key does.
    ecran(p, s.md);
    ecran(p, s.md);

    // The current wave's box and the component box are lit.
    showLitBoxes(p);

    // The automatic show's first pause starts now; it is that of entry 0,
    // nothing, so the first frame already asks for the show's first key.
    p.autoshow.tempd = p.gx.pauseClockMs();
    p.autoshow.tempmax = delaikey[p.autoshow.iskey];

    // The main loop begins.
    p.loop.lastclock = p.gx.uclock();
}

}  // namespace lw
