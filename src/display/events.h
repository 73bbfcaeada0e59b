// Input event records and key codes of the drawing layer.
#pragma once

#include <cstdint>

namespace gfx {

// Event flags.
constexpr int M_MOTION = 0x01;
constexpr int M_LEFT_DOWN = 0x02;
constexpr int M_LEFT_UP = 0x04;
constexpr int M_RIGHT_DOWN = 0x08;
constexpr int M_RIGHT_UP = 0x10;
constexpr int M_MIDDLE_DOWN = 0x20;
constexpr int M_MIDDLE_UP = 0x40;
constexpr int M_KEYPRESS = 0x80;
constexpr int M_EVENT = 0xFF;  // every kind: the mask the program polls with

// Button state bits in `buttons`.
constexpr int M_LEFT = 0x01;
constexpr int M_RIGHT = 0x02;
constexpr int M_MIDDLE = 0x04;

// Key codes: printable keys are their code page 437 byte; special keys these.
constexpr int K_F1 = 0x13B;
constexpr int K_F2 = 0x13C;
constexpr int K_F3 = 0x13D;
constexpr int K_F4 = 0x13E;
constexpr int K_F5 = 0x13F;
constexpr int K_UP = 0x148;
constexpr int K_PGUP = 0x149;
constexpr int K_LEFT = 0x14B;
constexpr int K_RIGHT = 0x14D;
constexpr int K_DOWN = 0x150;
constexpr int K_PGDN = 0x151;
constexpr int K_ESC = 0x1B;
constexpr int K_ENTER = 0x0D;
constexpr int K_BACKSPACE = 0x08;
constexpr int K_TAB = 0x09;
// The window's own keys: the back end handles them, the program never sees them.
constexpr int K_F11 = 0x185;
constexpr int K_F12 = 0x186;

struct MouseEvent {
    int flags = 0;    // which of the M_* happened; 0 when nothing was queued
    int x = 0, y = 0; // the program's pointer position
    int buttons = 0;  // buttons held (M_LEFT, M_RIGHT, M_MIDDLE)
    int key = 0;      // key code with M_KEYPRESS
};

}  // namespace gfx
