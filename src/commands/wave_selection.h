// Choosing the wave drawn: the current slot and its components.
#pragma once

namespace lw {

struct Program;

// Makes slot `wave` current for the renderers with the components of mode
// ncomp: 0 outgoing only, 1 incoming only, anything else both.
void changewshow(Program& p, int wave, int ncomp, int md);

}  // namespace lw
