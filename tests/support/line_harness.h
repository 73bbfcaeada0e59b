// A started program set up for reading the line shows back from the wave
// area: time standing still, and the moving systems in a colour of their own.
#pragma once

#include "gfx/color.h"
#include "gfx/context.h"
#include "support/harness.h"

namespace lwtest {

// The moving systems' lines get a colour of their own, so that a pixel tells
// which system drew it (at start-up both are white).
constexpr gfx::Color kMoving = gfx::allocColor(0, 200, 0);

constexpr int kNone = 24;  // the zero profile

// A started program with time standing still and nothing of the automatic
// show asking for keys; slot 3 (a triangle of period 10), two half-periods.
struct Lines : Harness {
    Lines() : Harness(Start::Quiet) {
        p.motion.dt = 0;
        p.screen.movingColour = kMoving;
    }
    const gfx::Context& waveArea() const { return p.screen.waveArea; }
    gfx::Color at(int x, int y) const { return p.screen.waveArea.pixel(x, y); }
    void components(int outgoingY, int incomingY, int outgoingX, int incomingX) {
        p.shows.outgoingY = outgoingY;
        p.shows.incomingY = incomingY;
        p.shows.outgoingX = outgoingX;
        p.shows.incomingX = incomingX;
    }
    // The screen column of a pixel offset from origin.
    int W(int a) const {
        const int w = p.screen.width;
        const int q = a + static_cast<int>(p.screen.origin);
        return ((q % w) + w) % w;
    }
};

}  // namespace lwtest
