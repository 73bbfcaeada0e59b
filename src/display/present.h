// Bringing a window's pixels up to date with the screen, in plain memory: the
// SDL back end lends its window surface here and sends the rectangles that come
// back. Only pixels that really differ are copied and reported: the waves move
// less than a pixel per frame, so most of a redrawn area is what the window
// already shows, and every pixel reported is one the display server copies again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "gfx/color.h"
#include "gfx/context.h"

namespace gfx {

// A window's pixels as the window library lends them: rows of 32-bit
// 0x00RRGGBB pixels, `pitch` bytes apart.
struct PixelRows {
    void* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;

    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(pixels) +
                                                static_cast<std::size_t>(y) * static_cast<std::size_t>(pitch));
    }
};

// Changed rows closer than this many unchanged rows make one rectangle.
constexpr int kRowGap = 8;
// The most rectangles one comparison reports; beyond it the closest merge.
constexpr int kMaxChangedRects = 4;

// Copies into `win` the pixels of `area` that differ from the screen, row by
// row and only the differing span of each row; of a screen that tracks its
// damage, only the columns drawn on each row are compared. `area` must lie
// inside both.
// Writes to `out` (room for kMaxChangedRects) rectangles that cover every copied
// pixel and returns how many; 0 when the window already showed the area.
int copyChanged(const Context& screen, const Rect& area, const PixelRows& win, Rect* out);

// Copies the whole of `area`, changed or not: what presenting used to do, kept
// as the reference for the benchmark.
void copyArea(const Context& screen, const Rect& area, const PixelRows& win);

// The pointer as the back end draws it on top of the screen.
struct CursorLook {
    bool shown = false;
    int x = 0, y = 0;  // the tip, in window pixels
    Color fg = 0, outline = 0;
    bool operator==(const CursorLook&) const = default;
};

constexpr int kCursorW = 11;
constexpr int kCursorH = 16;

// What one present must send to the window.
struct SentRects {
    std::array<Rect, kMaxChangedRects + 2> r{};  // the changes, and where the cursor was and is
    int n = 0;
};

// Keeps a window's pixels equal to the screen with the cursor on top, and knows
// what lies under the cursor so that it can take it away again.
class Presenter {
public:
    // `win` showed the screen as it was at the previous present, except inside
    // `damage`. Afterwards it shows the screen now, with the cursor on top;
    // returns what changed. A window larger than the screen is black around it.
    SentRects present(const Context& screen, const Rect& damage, const CursorLook& cursor,
                      const PixelRows& win);

    // The window's pixels are not what the last present left (a new surface, an
    // expose, a failed send): the next present copies and sends everything.
    void forget() {
        all_ = true;
        drawn_ = false;
    }

private:
    void drawCursor(const CursorLook& c, const PixelRows& win);
    void removeCursor(const PixelRows& win);

    bool all_ = true;
    bool drawn_ = false;  // the cursor is on the window pixels, at rect_
    CursorLook look_;
    Rect rect_;
    std::array<std::uint32_t, kCursorW * kCursorH> under_{};  // what it covers, row by row over rect_
};

}  // namespace gfx
