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
    h.p.loop.ch = key;
    lw::dispatch(h.p);
}

// Everything the keys of the table may touch, by name, and the screen.
struct Snapshot {
    std::vector<std::pair<std::string, double>> values;
    gfx::Context screen;
};

Snapshot snapshot(Harness& h) {
    const lw::Program& p = h.p;
    const lw::MotionState& m = p.motion;
    const lw::ScreenState& s = p.screen;
    Snapshot n;
    auto& v = n.values;
    v = {{"t", m.t},
         {"dt", m.dt},
         {"sdt", m.sdt},
         {"v", m.s1.v},
         {"vT", m.s2.v},
         {"beta", m.s1.beta},
         {"betaT", m.s2.beta},
         {"orr", m.orr},
         {"kpv", m.s1.kpv},
         {"kmv", m.s1.kmv},
         {"phpv", m.s1.phpv},
         {"phmv", m.s1.phmv},
         {"xv0", m.s1.xv0},
         {"kpvT", m.s2.kpv},
         {"kmvT", m.s2.kmv},
         {"phpvT", m.s2.phpv},
         {"phmvT", m.s2.phmv},
         {"xvT0", m.s2.xv0},
         {"nohides0", m.nohides0},
         {"nohidesv", m.s1.nohidesv},
         {"nohidesvT", m.s2.nohidesv},
         {"thirds", m.thirds},
         {"firstthirds", m.firstthirds},
         {"followsv", m.followsv},
         {"nworr", m.nworr},
         {"md", s.md},
         {"width", s.width},
         {"height", s.height},
         {"mids", s.mids},
         {"midv", h.p.motion.s1.midv},
         {"midvT", h.p.motion.s2.midv},
         {"smids", s.smids},
         {"smidv", s.smidv},
         {"sTmids", s.sTmids},
         {"sTmidv", s.sTmidv},
         {"sTmidvT", s.sTmidvT},
         {"origin", s.origin},
         {"bkw", s.bkw},
         {"coul", s.coul},
         {"coulv", s.coulv},
         {"scoul", s.scoul},
         {"scoulv", s.scoulv},
         {"optc.bg", s.optc.bg},
         {"optu.bg", s.optu.bg},
         {"whatisshow", p.shows.whatisshow},
         {"planewave", p.shows.planewave},
         {"gam", p.shows.gam},
         {"nohides0pc", m.nohides0pc},
         {"nohidesvpc", m.s1.nohidesvpc},
         {"thirdspc", m.s2.nohidesvpc},
         {"ncomp", p.shows.ncomp},
         {"ify", p.shows.ify},
         {"igy", p.shows.igy},
         {"ifx", p.shows.ifx},
         {"igx", p.shows.igx},
         {"nw", p.waves.nw},
         {"nperiod", p.waves.nperiod},
         {"groupofw", p.waves.groupofw},
         {"nclk", p.clocks.nclk},
         {"delai", p.loop.delai},
         {"running", p.loop.running ? 1 : 0},
         {"lastbox", p.panel.lastbox},
         {"inwbcd", p.panel.inwbcd},
         {"modeSets", h.gx.modeSets}};
    for (int b = 0; b < lw::kBoxCount; ++b)
        v.push_back({"isbtinvert[" + std::to_string(b) + "]", p.panel.isbtinvert[b]});
    n.screen = h.gx.screen();
    return n;
}

void expectSame(const Snapshot& before, const Snapshot& after) {
    ASSERT_EQ(before.values.size(), after.values.size());
    for (std::size_t i = 0; i < before.values.size(); ++i)
        EXPECT_EQ(before.values[i].second, after.values[i].second) << before.values[i].first;
    ASSERT_EQ(before.screen.width(), after.screen.width());
    ASSERT_EQ(before.screen.height(), after.screen.height());
    EXPECT_EQ(differences(after.screen, before.screen), 0) << "pixels of the screen changed";
}

}  // namespace

void expectKeyChangesNothing(const std::vector<int>& before, int key) {
    Harness h;
    for (int k : before) h.press(k);
    const Snapshot was = snapshot(h);
    dispatchKey(h, key);
    expectSame(was, snapshot(h));
    EXPECT_KEY(h.p.loop.ch, key);  // nothing rewrote it
}

int pixelsOfTheThirdPanel(Harness& h) {
    const lw::BoxRec& b = h.p.panel.bt[lw::kBoxS2Panel];
    return countOtherIn(h.gx.screen(), b.x, b.y, b.x + b.w, b.y + b.h, h.p.screen.coulfond);
}

}  // namespace lwtest
