// State of the automatic show and of the launch script.
#pragma once

#include <ctime>

namespace lw {

struct AutoShowState {
    int automatic = 1;  // the show is running
    int suitesh = 1;    // the show wants its next key
    int startingl = 0;  // the launch script is playing
    int iskey = 0, irskey = 0;  // show entry and repetitions given
    int ilkey = 0, irkey = 0;   // launch entry and repetitions given
    int nbrofkeys = 16;
    std::time_t tempd = 0, tempa = 0;  // start of the current pause, and now
    double tempmax = 0;                // length of the current pause in seconds
};

}  // namespace lw
