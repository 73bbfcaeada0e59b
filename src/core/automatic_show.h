// The automatic show inside the main loop: it stops on the user's first key or
// left click, asks for its keys after each pause, and the launch script it
// leaves behind gives one key per turn until it is played out.
#pragma once

namespace lw {

struct Program;

// After each frame's poll, while the show runs: a key press or left button
// press stops it (and starts the launch script); otherwise the end of the
// current pause makes the show want its next key.
void automaticShowFrame(Program& p);

// The show stops: its caption leaves the plot panel, and the launch script
// plays from the next turn on (where it was left, if it was begun).
void stopAutomaticShow(Program& p);

// Without the automatic show: the show stopped and the whole launch script
// given at once, each key as a frame would give it, before the window opens.
void playLaunchScript(Program& p);

// The next key of the launch script as the turn's key code (-1 once it is played out).
void takeLaunchKey(Program& p);

// The next key of the show script as the turn's key code, replacing any key of the user's,
// and the pause that follows it when the entry has been given its last time.
void takeShowKey(Program& p);

}  // namespace lw
