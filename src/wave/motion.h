// Motion of the systems S0, S1 and S2: where they are in each frame, and the
// keys that change their speeds, their red points, time and what is shown.
#pragma once

namespace lw {

struct Program;
struct ScreenState;
struct MotionState;

// Start of every frame: lengths, the moving systems' origins and wave
// segments in pixels, their red points, and the observer following S1.
void framePrelude(Program& p);

// The screen column of pixel offset x from origin, brought into the wave area,
// which wraps from its right edge to its left.
double wrapColumn(const ScreenState& s, double x);

// dt and sdt from the pace of screen mode `from` to that of mode `to`, so that
// the waves keep their speed on the screen.
void rescaleTimeStep(MotionState& m, int from, int to);

void speedUp(Program& p);     // Up: S1 one speed step faster
void speedDown(Program& p);   // Down
void speedUpT(Program& p);    // V: S2 one step faster
void speedDownT(Program& p);  // v
void redPointRight(Program& p);  // Right: the red point one step on
void redPointLeft(Program& p);   // Left
void alignOrigins(Program& p);   // o: time 0 at every red point, the red points together
void resetMotion(Program& p);    // i: speeds, time and origins back to the start
void observerFollows(Program& p);  // g
void toggleS0(Program& p);   // s
void toggleS1(Program& p);   // S

// Both layouts of the system lines for a wave area `height` pixels high, kept
// aside: two systems (S0 above S1) and three (S2 on top).
void computeLayouts(ScreenState& s, int height);
void takeTwoSystemRows(ScreenState& s);
// Every show's remembered origin: the middle of the wave area, and a quarter
// of its width for the wave on a string.
void resetOrigins(ScreenState& s);
void takeThreeSystemRows(ScreenState& s);

// The distance captions below the wave area: drawn, or wiped with blanks.
void drawDistanceCaption(Program& p, int system);  // system 1 or 2
void blankDistanceCaption(Program& p, int system);

}  // namespace lw
