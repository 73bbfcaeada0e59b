// State of the automatic show and of the launch script.
#pragma once

#include <cstdint>

namespace lw {

struct AutoShowState {
    int automatic = 1;  // the show is running
    int suitesh = 1;    // the show wants its next key
    int iskey = 0, irskey = 0;  // show entry and repetitions given
    std::int64_t tempd = 0;     // start of the current pause, on the pause clock (ms)
    double tempmax = 0;         // length of the current pause in seconds; 0 while an entry repeats
    int startingl = 0;          // the launch script is playing
    int ilkey = 0, irkey = 0;   // launch entry and repetitions given
};

}  // namespace lw
