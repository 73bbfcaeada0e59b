// The values written beside their captions in the panel, and the show
// captions of the large screen modes.
#pragma once

namespace lw {

struct Program;

void ecritvb(Program& p, int system);  // v and beta of S1 (system 1) or S2 (2)
void ecritc(Program& p);        // c
void ecritorr(Program& p);      // the red point's place or
void ecritdt(Program& p);       // the chosen time step
void ecritnperiod(Program& p);  // half-periods drawn
void ecritdelai(Program& p);    // the extra delay, in steps
void ecritcT(Program& p, int md);   // c in the third system's panel
void ecritview(Program& p, int md); // the caption of the current show

// Four lines per show.
extern const char* const kShowCaptions[7][4];

}  // namespace lw
