#include "display/input.h"

#include <algorithm>

namespace gfx {

void Input::mouseInit(int queueSize) {
    const std::size_t n = static_cast<std::size_t>(std::max(queueSize, 1));
    if (n != ring_.size()) {
        ring_.assign(n, MouseEvent{});
        head_ = count_ = 0;
    }
    mouseOn_ = true;
}

void Input::mouseUninit() {
    mouseOn_ = false;
    cursorShown_ = false;
}

void Input::setLimits(int x1, int y1, int x2, int y2) {
    lx1_ = std::min(x1, x2);
    lx2_ = std::max(x1, x2);
    ly1_ = std::min(y1, y2);
    ly2_ = std::max(y1, y2);
    clampToLimits();
}

void Input::clampToLimits() {
    x_ = std::clamp(x_, lx1_, lx2_);
    y_ = std::clamp(y_, ly1_, ly2_);
}

void Input::warp(int x, int y) {
    x_ = x;
    y_ = y;
    clampToLimits();
}

void Input::push(int flags, int key) {
    // A full queue drops the newest event rather than overwrite older ones.
    if (count_ == ring_.size()) return;
    MouseEvent& e = ring_[(head_ + count_) % ring_.size()];
    e.flags = flags;
    e.x = x_;
    e.y = y_;
    e.buttons = buttons_;
    e.key = key;
    ++count_;
}

void Input::pointerMoved(int rawX, int rawY) {
    if (!mouseOn_) return;
    const int ox = x_, oy = y_;
    warp(rawX, rawY);
    if (x_ == ox && y_ == oy) return;
    // Only the latest of a run of motions is kept, so that a moving mouse
    // never queues up ahead of a key or a click.
    if (count_ > 0) {
        MouseEvent& last = ring_[(head_ + count_ - 1) % ring_.size()];
        if (last.flags == M_MOTION) {
            last.x = x_;
            last.y = y_;
            return;
        }
    }
    push(M_MOTION, 0);
}

void Input::buttonChanged(int button, bool down, int rawX, int rawY) {
    if (!mouseOn_) return;
    warp(rawX, rawY);
    int flags = 0;
    if (button == M_LEFT) flags = down ? M_LEFT_DOWN : M_LEFT_UP;
    else if (button == M_RIGHT) flags = down ? M_RIGHT_DOWN : M_RIGHT_UP;
    else if (button == M_MIDDLE) flags = down ? M_MIDDLE_DOWN : M_MIDDLE_UP;
    else return;
    // A press of the left button while it is held is no press: a mouse
    // cannot give it, and a held box must not take it for a second click.
    if (down && button == M_LEFT && (buttons_ & M_LEFT) != 0) return;
    if (down) buttons_ |= button;
    else buttons_ &= ~button;
    push(flags, 0);
}

void Input::keyPressed(int key) { push(M_KEYPRESS, key); }

MouseEvent Input::pop() {
    if (count_ == 0) {
        MouseEvent none;
        none.x = x_;
        none.y = y_;
        none.buttons = buttons_;
        return none;
    }
    MouseEvent e = ring_[head_];
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return e;
}

}  // namespace gfx
