// State of the automatic show and of the launch script.
#pragma once

#include <cstdint>

namespace lw {

struct AutoShowState {
    bool showRunning = true;  // the show is running
    bool showWantsKey = true;    // the show wants its next key
    int showEntry = 0, showRepeats = 0;  // show entry and repetitions given
    std::int64_t pauseStart = 0;     // start of the current pause, on the pause clock (ms)
    double pauseLength = 0;         // length of the current pause in seconds; 0 while an entry repeats
    bool launchPlaying = false;          // the launch script is playing
    int launchEntry = 0, launchRepeats = 0;   // launch entry and repetitions given
};

}  // namespace lw
