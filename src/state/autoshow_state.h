// State of the automatic show and of the launch script.
#pragma once

#include <ctime>

namespace lw {

struct AutoShowState {
    int automatic = 1;  // the show is running
    int suitesh = 1;    // the show wants its next key
    int startingl = 0;  // the launch script is playing
    int ilkey = 0, irkey = 0;  // launch entry and repetitions given
    std::time_t tempd = 0;     // start of the current pause
};

}  // namespace lw
