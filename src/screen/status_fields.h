// The values written beside their captions in the panel, and the show
// captions of the large screen modes.
#pragma once

namespace lw {

struct Program;

void writeSpeed(Program& p, int system);  // v and beta of S1 (system 1) or S2 (2)
void writeWaveSpeed(Program& p);        // c
void writeRedPoint(Program& p);      // the red point's place or
void writeTimeStep(Program& p);       // the chosen time step
void writeHalfPeriods(Program& p);  // half-periods drawn
void writeFrameDelay(Program& p);    // the extra delay, in steps
void writeWaveSpeedS2(Program& p, int screenMode);   // c in the third system's panel
void writeShowCaption(Program& p, int screenMode); // the caption of the current show

// Four lines per show.
extern const char* const kShowCaptions[7][4];

}  // namespace lw
