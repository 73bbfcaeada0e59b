// The wave construction dialog: a new wave for the current slot, drawn with
// the mouse or picked up from the marked wave, smoothed, rotated, accepted.
#pragma once

namespace lw {

struct Program;

// Runs the dialog in screen mode md until the user accepts or leaves. Only
// the mouse acts, on the dialog's panel over columns 4 to 6 of the box panel;
// keys are ignored, except that one ends a transverse drawing.
void dialogwc(Program& p, int md);

// The smoothing count in its field after "moothing:".
void ecritsmooth(Program& p, int count);

}  // namespace lw
