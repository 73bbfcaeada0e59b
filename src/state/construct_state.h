// The construction dialog: its boxes, the last wave accepted, the smoothing
// counts kept from one opening to the next, and the state of one run.
#pragma once

namespace lw {

// What the dialog is waiting for: where the wave comes from, work on its
// samples, or whether it gets a part along the string.
enum class DialogPhase { Closed, Source, Work, LongitudinalChoice };

// Where the profile along the string came from in this run.
enum class AlongSource { None, Drawn, AsTransverse, PickedUp };

struct ConstructState {
    int dialogFirstBox = 81, dialogLastBox = 94;  // the boxes the dialog's clicks are tested against
    int lastAcceptedSlot = -1;               // slot of the last wave accepted
    int smoothPassesY = 0, smoothPassesX = 0;    // smoothing passes over the y and x samples

    // One run of the dialog, set afresh at each opening.
    bool hasTransverse = false;    // a transverse profile exists
    bool transverseDrawn = false;  // ... and it was drawn by hand
    bool hasLongitudinal = false;         // a profile along the string exists
    bool workOnLongitudinal = false;   // the smoothing and rotation act on the x samples
    bool showPointPaths = false;       // the grid also shows the path of the string's points
    bool done = false;  // the dialog ends
    DialogPhase phase = DialogPhase::Closed;
    int capturing = -1;   // the component being drawn with the mouse (0 y, 1 x), or -1
    AlongSource alongFrom = AlongSource::None;
};

}  // namespace lw
