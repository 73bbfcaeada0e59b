// The real window, on SDL2's window surface. The program draws into the
// screen context; each poll sends only the damaged part of it (and the cursor)
// to the window, so an animation that changes one band costs only that band.

#include "gfx/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>

#include "gfx/cp437.h"

namespace gfx {

namespace {

// The program's pointer, drawn by us and not by the desktop so that it follows
// the program's limits and colours: 'o' outline, 'f' fill, ' ' see-through.
// The tip is the top-left pixel.
constexpr int kCursorW = 11;
constexpr int kCursorH = 16;
constexpr std::array<const char*, kCursorH> kCursor = {
    "o          ",
    "oo         ",
    "ofo        ",
    "offo       ",
    "offfo      ",
    "offffo     ",
    "offfffo    ",
    "offffffo   ",
    "offfffffo  ",
    "offffffffo ",
    "offfffooooo",
    "offoffo    ",
    "ofo offo   ",
    "oo  offo   ",
    "o    offo  ",
    "     ooo   ",
};

// Decodes one UTF-8 character starting at s[i], advancing i past it. Malformed
// input gives -1 and skips one byte, so a broken sequence costs one character.
long nextUtf8(const char* s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra;
    long cp;
    long minimum;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1; cp = b0 & 0x1F; minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2; cp = b0 & 0x0F; minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3; cp = b0 & 0x07; minimum = 0x10000;
    } else {
        return -1;
    }
    for (int k = 0; k < extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return -1;  // also stops at the terminating NUL
        cp = (cp << 6) | (b & 0x3F);
        ++i;
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    return cp;
}

// The keys that are not text. Printable keys arrive as text input instead, so
// the user's keyboard layout and shift state decide what they mean.
int nonTextKey(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_F1: return K_F1;
        case SDLK_F2: return K_F2;
        case SDLK_F3: return K_F3;
        case SDLK_F4: return K_F4;
        case SDLK_F5: return K_F5;
        case SDLK_UP: return K_UP;
        case SDLK_DOWN: return K_DOWN;
        case SDLK_LEFT: return K_LEFT;
        case SDLK_RIGHT: return K_RIGHT;
        case SDLK_PAGEUP: return K_PGUP;
        case SDLK_PAGEDOWN: return K_PGDN;
        case SDLK_ESCAPE: return K_ESC;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return K_ENTER;
        case SDLK_BACKSPACE: return K_BACKSPACE;
        case SDLK_TAB: return K_TAB;
        default: return 0;
    }
}

int buttonBit(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return M_LEFT;
        case SDL_BUTTON_RIGHT: return M_RIGHT;
        case SDL_BUTTON_MIDDLE: return M_MIDDLE;
        default: return 0;
    }
}

// Intersection of two inclusive rectangles.
Rect intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

SDL_Rect toSdl(const Rect& r) { return SDL_Rect{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1}; }

[[noreturn]] void fail(const char* what) { throw DisplayError(std::string(what) + ": " + SDL_GetError()); }

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(const char* title) : title_(title ? title : "") {}
    ~SdlDisplay() override { shutdown(); }
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    void setMode(int width, int height) override;
    bool mouseDetect() override { return true; }
    void mouseWarp(int x, int y) override;
    std::int64_t uclock() override;
    std::time_t calendarTime() override { return std::time(nullptr); }

protected:
    void pump() override;

private:
    void fetchSurface();
    void present();
    void copyToWindow(const Rect& r);
    void drawCursor(int x, int y, Color fg, Color outline);
    void handle(const SDL_Event& e);
    [[noreturn]] void quit();
    void shutdown();

    std::string title_;
    bool sdlUp_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned by the window
    // When the window's pixels are not laid out like ours, the screen is
    // wrapped once per mode so that SDL converts while it copies.
    std::unique_ptr<SDL_Surface, SurfaceFree> wrap_;
    bool direct_ = false;
    bool presentAll_ = true;

    // The cursor as it is now drawn on the window (window coordinates).
    bool cursorDrawn_ = false;
    Rect cursorRect_;
    int cursorX_ = 0, cursorY_ = 0;
    Color cursorFg_ = 0, cursorOutline_ = 0;
};

void SdlDisplay::setMode(int width, int height) {
    if (!sdlUp_) {
        // The plain window surface is by far the fastest way to show a
        // software-drawn screen on X; the accelerated path goes through a
        // texture upload every frame.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Ctrl+C and kill should end the program like any other, not become a
        // quit request that waits for the next poll.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
        sdlUp_ = true;
    }
    if (!window_) {
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, SDL_WINDOW_SHOWN);
        if (!window_) fail("cannot create the window");
        // The program draws its own cursor; the desktop's would show twice.
        SDL_ShowCursor(SDL_DISABLE);
        SDL_StartTextInput();
    } else {
        SDL_SetWindowSize(window_, width, height);
    }

    screen_ = Context(width, height);
    screen_.trackDamage(true);
    wrap_.reset();
    fetchSurface();
    cursorDrawn_ = false;
    presentAll_ = true;
}

void SdlDisplay::fetchSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) fail("cannot get the window surface");
    direct_ = surface_->format->format == SDL_PIXELFORMAT_XRGB8888;
    if (!direct_ && !wrap_ && screen_.valid()) {
        wrap_.reset(SDL_CreateRGBSurfaceWithFormatFrom(screen_.row(0), screen_.width(), screen_.height(), 32,
                                                       screen_.width() * 4, SDL_PIXELFORMAT_XRGB8888));
        if (!wrap_) fail("cannot wrap the screen");
        SDL_SetSurfaceBlendMode(wrap_.get(), SDL_BLENDMODE_NONE);
    }
}

void SdlDisplay::copyToWindow(const Rect& r) {
    if (r.empty()) return;
    if (direct_) {
        auto* base = static_cast<unsigned char*>(surface_->pixels);
        const std::size_t bytes = static_cast<std::size_t>(r.x2 - r.x1 + 1) * 4;
        for (int y = r.y1; y <= r.y2; ++y)
            std::memcpy(base + static_cast<std::size_t>(y) * surface_->pitch + static_cast<std::size_t>(r.x1) * 4,
                        screen_.row(y) + r.x1, bytes);
    } else {
        SDL_Rect src = toSdl(r);
        SDL_Rect dst = src;
        SDL_BlitSurface(wrap_.get(), &src, surface_, &dst);
    }
}

void SdlDisplay::drawCursor(int x, int y, Color fg, Color outline) {
    const Uint32 fill = SDL_MapRGB(surface_->format, red(fg), green(fg), blue(fg));
    const Uint32 edge = SDL_MapRGB(surface_->format, red(outline), green(outline), blue(outline));
    for (int row = 0; row < kCursorH; ++row) {
        const int py = y + row;
        if (py < 0 || py >= surface_->h) continue;
        for (int col = 0; col < kCursorW; ++col) {
            const char c = kCursor[row][col];
            const int px = x + col;
            if (c == ' ' || px < 0 || px >= surface_->w) continue;
            const Uint32 v = c == 'f' ? fill : edge;
            if (direct_) {
                auto* line = reinterpret_cast<Uint32*>(static_cast<unsigned char*>(surface_->pixels) +
                                                       static_cast<std::size_t>(py) * surface_->pitch);
                line[px] = v;
            } else {
                SDL_Rect dot{px, py, 1, 1};
                SDL_FillRect(surface_, &dot, v);
            }
        }
    }
}

void SdlDisplay::present() {
    if (!surface_ || !screen_.valid()) return;
    const bool show = input_.cursorShown();
    const int cx = input_.x(), cy = input_.y();
    const Color fg = input_.cursorFg(), outline = input_.cursorOutline();
    const bool cursorChanged = show != cursorDrawn_ ||
                               (show && (cx != cursorX_ || cy != cursorY_ || fg != cursorFg_ ||
                                         outline != cursorOutline_));

    const Rect visible{0, 0, std::min(screen_.width(), surface_->w) - 1,
                       std::min(screen_.height(), surface_->h) - 1};
    const Rect damage = presentAll_ ? visible : intersect(screen_.damage(), visible);
    if (damage.empty() && !cursorChanged) return;

    // Only our own writes need the lock; SDL's blits refuse a locked surface.
    const bool mustLock = direct_ && SDL_MUSTLOCK(surface_);
    if (mustLock && SDL_LockSurface(surface_) != 0) return;

    // At most three rectangles: the damage, where the cursor was, where it is.
    std::array<SDL_Rect, 3> rects;
    int n = 0;
    if (presentAll_ && (surface_->w > screen_.width() || surface_->h > screen_.height()))
        SDL_FillRect(surface_, nullptr, 0);  // a window larger than the screen shows black around it
    copyToWindow(damage);
    if (!damage.empty()) rects[n++] = toSdl(presentAll_ ? Rect{0, 0, surface_->w - 1, surface_->h - 1} : damage);

    // Restore what the old cursor covered, then put the cursor on top again:
    // the damage copy may have painted over part of it.
    if (cursorDrawn_) {
        const Rect old = intersect(cursorRect_, visible);
        copyToWindow(old);
        if (!old.empty()) rects[n++] = toSdl(old);
        cursorDrawn_ = false;
    }
    if (show) {
        drawCursor(cx, cy, fg, outline);
        cursorRect_ = intersect(Rect{cx, cy, cx + kCursorW - 1, cy + kCursorH - 1},
                                Rect{0, 0, surface_->w - 1, surface_->h - 1});
        cursorDrawn_ = true;
        cursorX_ = cx;
        cursorY_ = cy;
        cursorFg_ = fg;
        cursorOutline_ = outline;
        if (!cursorRect_.empty()) rects[n++] = toSdl(cursorRect_);
    }

    if (mustLock) SDL_UnlockSurface(surface_);
    if (n > 0 && SDL_UpdateWindowSurfaceRects(window_, rects.data(), n) != 0) {
        // The surface went stale (the window changed size under us): take the
        // new one and send everything next time.
        fetchSurface();
        cursorDrawn_ = false;
        presentAll_ = true;
        return;
    }
    screen_.clearDamage();
    presentAll_ = false;
}

void SdlDisplay::pump() {
    if (!window_) return;
    present();
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
}

void SdlDisplay::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit();
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    quit();
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    fetchSurface();
                    cursorDrawn_ = false;
                    presentAll_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    presentAll_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_TEXTINPUT: {
            const char* text = e.text.text;
            std::size_t i = 0;
            while (text[i] != '\0') {
                const long cp = nextUtf8(text, i);
                if (cp < 0) continue;
                const int b = unicodeToCp437(static_cast<char32_t>(cp));
                if (b >= 0) input_.keyPressed(b);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (const int k = nonTextKey(e.key.keysym.sym)) input_.keyPressed(k);
            break;
        case SDL_MOUSEMOTION:
            input_.pointerMoved(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int b = buttonBit(e.button.button))
                input_.buttonChanged(b, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
            break;
        default:
            break;
    }
}

void SdlDisplay::mouseWarp(int x, int y) {
    input_.warp(x, y);
    // Move the desktop pointer along only while it is over our window; pulling
    // it in from elsewhere on the desktop would be rude.
    if (window_ && SDL_GetMouseFocus() == window_) SDL_WarpMouseInWindow(window_, input_.x(), input_.y());
}

std::int64_t SdlDisplay::uclock() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 4'000'000 + static_cast<std::int64_t>(ts.tv_nsec) / 250;
}

// Closing the window is how a desktop user leaves: end at once, successfully.
void SdlDisplay::quit() { throw WindowClosed{}; }

void SdlDisplay::shutdown() {
    wrap_.reset();
    surface_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (sdlUp_) {
        SDL_Quit();
        sdlUp_ = false;
    }
}

}  // namespace

std::unique_ptr<Display> makeSdlDisplay(const char* windowTitle) {
    return std::make_unique<SdlDisplay>(windowTitle);
}

}  // namespace gfx
