// The wave construction dialog: a new wave for the current slot, drawn with
// the mouse or picked up from the marked wave, smoothed, rotated, accepted.
#pragma once

namespace lw {

struct Program;

// Runs the dialog in screen mode screenMode until the user accepts or leaves. It is
// steered by clicks on its panel over columns 4 to 6 of the box panel, or by
// the keys its boxes show, each only where the phase lets the pointer reach
// its box; Esc ends it in every phase. During a transverse drawing any key
// ends the drawing.
void runConstructDialog(Program& p, int screenMode);

// The smoothing count in its field after "moothing:".
void writeSmoothCount(Program& p, int count);

}  // namespace lw
