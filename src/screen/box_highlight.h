// Lit boxes: drawn in inverted colours while held or while their setting is on.
#pragma once

namespace lw {

struct Program;

// Toggles the lit state of box b and redraws it. For a wave box the caller
// passes the current wave's box.
void invertb(Program& p, int b);
// The label of key box b at (ax, ay) in the colours of its state.
void newinvertb(Program& p, int b, int ax, int ay);
// The miniature of slot wave in wave box b in the colours of its state.
void newinvertfctsinboxes(Program& p, int wave, int b);

// The current wave's box and the component box, toggled: after a mode entry,
// which leaves them unlit, this lights them again.
void lightCurrentWaveAndComponent(Program& p);

// Mode entry: the boxes of the settings that are on.
void lightSettingBoxes(Program& p, int md);

// Boxes u and h are lit while there are clocks and their unit labels or time
// labels are hidden (never in screen mode 0). What they show now, taken
// before a change; relightClockBoxes then toggles each whose state changed.
struct ClockBoxes {
    bool units = false, clocks = false;
};
ClockBoxes clockBoxes(const Program& p);
void relightClockBoxes(Program& p, ClockBoxes before);

}  // namespace lw
