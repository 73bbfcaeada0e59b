/*
 * Each present compares the screen with what was last shown: in the window's own pixels at scale 1
 * with no offset, otherwise in frame_, from which the changed rectangles are then scaled into the
 * window. A change of either size starts this over through layOut().
 */
#include "display/window_view.h"

#include <algorithm>

namespace gfx {

void WindowView::layOut(int screenW, int screenH, int W, int H) {
    screenW_ = screenW;
    screenH_ = screenH;
    winW_ = W;
    winH_ = H;
    place_ = placePicture(screenW, screenH, std::max(W, 1), std::max(H, 1), kMaxScale);
    frame_.clear();
    if (enlarged() && screenW > 0 && screenH > 0)
        frame_.assign(static_cast<std::size_t>(screenW) * static_cast<std::size_t>(screenH), 0);
    forget();
}

WindowView::Sent WindowView::present(const Context& screen, const Rect& damage, const CursorLook& cursor,
                                     const PixelRows& win) {
    Sent sent;
    // Returning here leaves fillWhole_ set, so a fill still owed passes to the next present that
    // gets through.
    if (!screen.valid() || win.width <= 0 || win.height <= 0 || !win.pixels) return sent;
    if (win.width != winW_ || win.height != winH_ || screen.width() != screenW_ || screen.height() != screenH_)
        layOut(screen.width(), screen.height(), win.width, win.height);
    if (fillWhole_ && enlarged())
        for (int y = 0; y < win.height; ++y) std::fill_n(win.row(y), win.width, 0u);
    if (!enlarged()) {
        // The window is the picture (or the top left of it): compared in place.
        sent.rects = presenter_.present(screen, damage, cursor, win);
    } else {
        const PixelRows frame{frame_.data(), screenW_, screenH_, screenW_ * static_cast<int>(sizeof(std::uint32_t))};
        const SentRects changed = presenter_.present(screen, damage, cursor, frame);
        for (int i = 0; i < changed.n; ++i) {
            const Rect& r = changed.r[static_cast<std::size_t>(i)];
            enlarge(frame, r, win, place_);
            const Rect out = toWindow(r, place_, win.width, win.height);
            // At scale 1 a picture centred vertically can still be cut at the right, so a changed
            // rectangle may lie wholly outside the window; skipping it keeps the list packed.
            if (!out.empty()) sent.rects.r[static_cast<std::size_t>(sent.rects.n++)] = out;
        }
    }
    sent.whole = fillWhole_;
    fillWhole_ = false;
    return sent;
}

}  // namespace gfx
