// The real window, on SDL2's window surface. The program draws into the
// screen context; each poll compares the damaged part of it with the window
// surface and sends only what really differs (and the cursor when it moved), so
// a frame that redraws the wave area but moves its waves by a pixel costs a few
// rows, and a frame that changed nothing costs no send at all. Enlarged (a
// scale above 1, or full screen), the comparison runs on a copy of the window
// at the program's own size, and what changed is sent enlarged.

#include "display/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>
#include <vector>

#include "gfx/cp437.h"
#include "display/present.h"
#include "display/scaling.h"
#include "language/shown_text.h"
#include "display/window_icon.h"
#include "display/window_view.h"

// Last: on X it brings Xlib and its macros (None, Success, ...).
#include <SDL_syswm.h>

namespace gfx {

namespace {

// Screens that do not say how often they refresh are taken to show 60
// pictures a second.
constexpr int kUnknownRefresh = 60;

// --- The libraries' own messages ----------------------------------------
// What SDL and Xlib would print on standard error goes out as the program's
// own lines, each beginning with its name.

constexpr const char* kProgramName = "lorentzwaves";

// Before SDL starts: SDL tries every window system it knows, and libwayland,
// asked for a display nobody named, complains in its own words about
// XDG_RUNTIME_DIR on every desktop that has X alone. Wayland is left out of
// the search unless WAYLAND_DISPLAY names a display; a driver the user asks
// for by name (SDL_VIDEODRIVER) is tried as asked. True when the user did.
bool chooseVideoDrivers() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return true;
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return false;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (!driver || SDL_strcasecmp(driver, "wayland") == 0) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return false;
}

void logWithName(void*, int, SDL_LogPriority priority, const char* message) {
    const char* level = priority >= SDL_LOG_PRIORITY_ERROR  ? "error: "
                        : priority == SDL_LOG_PRIORITY_WARN ? "warning: "
                                                            : "";
    std::fprintf(stderr, "%s: %s%s\n", kProgramName, level, message ? message : "");
}

#ifdef SDL_VIDEO_DRIVER_X11
// Xlib's own handler prints "X connection to :0 broken" and ends the process;
// this one says it as the program, and ends it too: Xlib must not go on with a
// dead connection.
[[noreturn]] int connectionLost(::Display* x) {
    const char* name = x ? DisplayString(x) : nullptr;
    std::fprintf(stderr, "%s: the connection to the X display \"%s\" was lost\n", kProgramName,
                 shownText(name ? name : "").c_str());
    std::exit(1);
}
#endif

// Once SDL's video has started, and on X opened its display.
void takeOverLibraryMessages() {
    SDL_LogSetOutputFunction(logWithName, nullptr);
#ifdef SDL_VIDEO_DRIVER_X11
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && SDL_strcasecmp(driver, "x11") == 0) XSetIOErrorHandler(connectionLost);
#endif
}

// ---------------------------------------------------------------------------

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

SDL_Rect toSdl(const Rect& r) { return SDL_Rect{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1}; }

// The display the user's environment names, for the message when none opens.
std::string wantedDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    std::string named;
    if (x && *x) named = "the X display \"" + shownText(x) + "\"";
    if (wayland && *wayland)
        named += (named.empty() ? "" : " nor ") + std::string("the Wayland display \"") + shownText(wayland) + "\"";
    return named.empty() ? "a display: neither DISPLAY nor WAYLAND_DISPLAY is set" : named;
}

[[noreturn]] void fail(const char* what) { throw DisplayError(std::string(what) + ": " + SDL_GetError()); }

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

class SdlDisplay final : public Display {
public:
    SdlDisplay(const char* title, const SdlOptions& options)
        : title_(title ? title : ""), options_(options), fullscreen_(options.fullscreen) {}
    ~SdlDisplay() override { shutdown(); }
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    void setMode(int width, int height) override;
    bool mouseDetect() override { return true; }
    void mouseWarp(int x, int y) override;
    std::int64_t uclock() override;
    std::int64_t pauseClockMs() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
    void sleepUntil(std::int64_t until) override;
    void waitEvent(std::int64_t until) override;
    int refreshRate() override { return refresh_; }

protected:
    void pump(bool show) override;
    void announce(const std::string& note) override;

private:
    void openWindow();
    void fetchSurface();
    void present();
    Desktop desktop() const;
    Area usableArea() const;
    void watchFrame();
    bool windowManagerRuns() const;
    bool serverSize(int* w, int* h) const;
    WindowPlan plan(int width, int height);
    bool setFullscreen(bool on);
    void toggleFullscreen();
    int programX(int windowX) const { return view_.programX(windowX); }
    int programY(int windowY) const { return view_.programY(windowY); }
    void handle(const SDL_Event& e);
    void takeEvents();
    void readRefreshRate();
    [[noreturn]] void quit();
    void shutdown();

    std::string title_;
    Uint64 noteUntil_ = 0;  // the title names a screenshot until then; 0: it is the plain title
    SdlOptions options_;
    bool sdlUp_ = false;
    bool fullscreen_ = false;
    // Full screen without a window manager: our own window, without a
    // border, over the whole screen.
    bool ownFullscreen_ = false;
    int notedScale_ = 0;  // the lowered scale the last note named
    // The window manager's frame as it was when the window's size was last
    // chosen, and that size: once the manager has framed the window, a size
    // chosen without the frame is chosen again, unless the user resized it.
    Frame frame_;
    int plannedW_ = 0, plannedH_ = 0;
    int areaW_ = 0, areaH_ = 0;  // the part of the window surface the server really shows
    WindowView view_;            // the picture in that part, and what changed since it was sent
    int refresh_ = kUnknownRefresh;  // of the display the window is on
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned by the window
    // When the window's pixels are not laid out like ours, the comparison runs
    // on a copy of the window in our layout and SDL converts what changed.
    std::unique_ptr<SDL_Surface, SurfaceFree> shadow_;

    // After a warp the desktop pointer is not yet where the program put its
    // own: motion reported from the old place must not undo the warp. Until
    // the desktop pointer arrives (or the window first sees it, when the warp
    // could not move it), such motion is dropped; a short time bounds this,
    // so the pointer never stops following the mouse.
    bool warpPending_ = false;
    bool warpBeforeWindow_ = false;
    Uint32 warpTicks_ = 0;
    void keepWarp(const SDL_MouseMotionEvent& e);
    void warpDesktopPointer();

    // For the window test: with LW_SCREEN_DUMP set, the screen is written there
    // (binary PPM, the cursor's place in a comment) each time it settles, that
    // is at the first present that finds nothing changed after one that did.
    void dumpScreen(const CursorLook& cursor) const;
    const char* dumpPath_ = std::getenv("LW_SCREEN_DUMP");
    bool unsettled_ = false;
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
        // The window's class, which the desktop entry's StartupWMClass names,
        // whatever the executable is called (SDL reads it as the video starts).
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", "lorentzwaves", 0);
        const bool driverAsked = chooseVideoDrivers();
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail(("cannot open " + wantedDisplay()).c_str());
        sdlUp_ = true;
        // Without a display SDL falls back on a driver that draws into memory,
        // and the program would run unseen for ever. Those drivers are for
        // those who ask for them by name.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driverAsked && driver &&
            (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0)) {
            // SDL forgot why the window system's driver failed when it fell
            // back. Ask the one the environment names once more: a busy
            // display server may answer now; if not, its error says why.
            SDL_VideoQuit();
            const char* wayland = std::getenv("WAYLAND_DISPLAY");
            const char* named = wayland && *wayland ? "wayland" : "x11";
            if (SDL_VideoInit(named) != 0)
                throw DisplayError("cannot open " + wantedDisplay() + " (" + named + ": " + SDL_GetError() + ")");
        }
        takeOverLibraryMessages();
    }
    screen_ = Context(width, height);
    screen_.trackDamage(true);
    // The window opens at the first poll, at the size of the mode the program
    // starts in: start-up may go through several modes before it draws.
    if (!window_) return;
    // Full screen keeps its window; the picture is laid out in it anew.
    if (!fullscreen_) {
        // Each mode takes the scale asked for, or the largest that fits with
        // the frame; the window keeps its top left, moved in only as far as
        // its frame needs to stay on the desktop.
        const WindowPlan p = plan(width, height);
        SDL_SetWindowSize(window_, p.window.w, p.window.h);
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        const Area kept = keepOnDesktop(Area{x, y, p.window.w, p.window.h}, frame_, usableArea());
        if (kept.x != x || kept.y != y) SDL_SetWindowPosition(window_, kept.x, kept.y);
    }
    fetchSurface();
}

void SdlDisplay::openWindow() {
    const WindowPlan p = plan(screen_.width(), screen_.height());
    const bool known = desktop().screen.known();
    window_ = SDL_CreateWindow(title_.c_str(), known ? p.window.x : static_cast<int>(SDL_WINDOWPOS_CENTERED),
                               known ? p.window.y : static_cast<int>(SDL_WINDOWPOS_CENTERED), p.window.w,
                               p.window.h, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window_) fail("cannot create the window");
    // The title bar and the task switcher show the program's icon.
    if (SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(kWindowIcon.pixels), kWindowIcon.width, kWindowIcon.height, 32,
            kWindowIcon.width * 4, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
    }
    // The program draws its own cursor; the desktop's would show twice.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    if (fullscreen_) fullscreen_ = setFullscreen(true);
    fetchSurface();
    // Where start-up put the program's pointer wins over the desktop
    // pointer's first report, as after any warp.
    if (warpBeforeWindow_) {
        warpPending_ = true;
        warpTicks_ = SDL_GetTicks();
    }
}

void SdlDisplay::fetchSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_) fail("cannot get the window surface");
    readRefreshRate();  // the window may have moved to another display
    shadow_.reset();
    if (surface_->format->format != SDL_PIXELFORMAT_XRGB8888) {
        shadow_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface_->w, surface_->h, 32, SDL_PIXELFORMAT_XRGB8888));
        if (!shadow_) fail("cannot make a copy of the window surface");
        SDL_SetSurfaceBlendMode(shadow_.get(), SDL_BLENDMODE_NONE);
    }
    // The picture is laid out for the window as the server shows it, not as
    // it was asked for: a full-screen request nobody carried out, or a size
    // the window manager refused, leaves the window as it was. The largest
    // whole scale that fits, centred on black: a window the user enlarged
    // shows a larger picture too, one made smaller than the picture shows
    // its top left.
    areaW_ = surface_->w;
    areaH_ = surface_->h;
    int w = 0, h = 0;
    if (serverSize(&w, &h)) {
        areaW_ = std::min(areaW_, w);
        areaH_ = std::min(areaH_, h);
    }
    view_.layOut(screen_.width(), screen_.height(), areaW_, areaH_);
}

// The screen the window is on, the part of it the desktop leaves to windows,
// and whether a window manager runs.
Desktop SdlDisplay::desktop() const {
    Desktop d;
    const int found = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    const int index = found < 0 ? 0 : found;
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(index, &r) == 0) d.screen = Area{r.x, r.y, r.w, r.h};
    if (SDL_GetDisplayUsableBounds(index, &r) == 0) d.usable = Area{r.x, r.y, r.w, r.h};
    d.manager = windowManagerRuns();
    d.frame = frame_;
    return d;
}

Area SdlDisplay::usableArea() const {
    const Desktop d = desktop();
    return d.usable.known() ? d.usable : d.screen;
}

// The window manager frames the window after it opens, and only then says
// how large the frame is. A size chosen before is chosen again with the
// frame (a scale that fitted the desktop may not fit it with a title bar,
// and the smaller window is centred again), or else the window is moved in
// as far as its frame needs; a window whose size the user chose keeps it.
void SdlDisplay::watchFrame() {
    if (fullscreen_) return;
    Frame f;
    if (SDL_GetWindowBordersSize(window_, &f.top, &f.left, &f.bottom, &f.right) != 0 || f == frame_) return;
    frame_ = f;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w != plannedW_ || h != plannedH_) return;
    const WindowPlan p = plan(screen_.width(), screen_.height());
    if (p.window.w != w || p.window.h != h) {
        // A smaller window, centred again as it was placed at first.
        SDL_SetWindowSize(window_, p.window.w, p.window.h);
        SDL_SetWindowPosition(window_, p.window.x, p.window.y);
        return;
    }
    SDL_GetWindowPosition(window_, &x, &y);
    const Area kept = keepOnDesktop(Area{x, y, p.window.w, p.window.h}, frame_, usableArea());
    if (kept.x != x || kept.y != y) SDL_SetWindowPosition(window_, kept.x, kept.y);
}

// On X, a window manager owns the WM_Sn selection of its screen (older ones
// only name themselves on the root window). Elsewhere the compositor is the
// window manager.
bool SdlDisplay::windowManagerRuns() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        ::Display* x = info.info.x11.display;
        const std::string selection = "WM_S" + std::to_string(DefaultScreen(x));
        if (XGetSelectionOwner(x, XInternAtom(x, selection.c_str(), False)) != None) return true;
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        const Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False);
        const bool named = XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, AnyPropertyType, &type,
                                              &format, &items, &left, &data) == Success &&
                           items > 0;
        if (data) XFree(data);
        return named;
    }
#endif
    return true;
}

// The window's size as the display server has it now; false when it cannot
// be asked (SDL's own idea of the size is all there is).
bool SdlDisplay::serverSize(int* w, int* h) const {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window_ && SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes a{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) == 0) return false;
        *w = a.width;
        *h = a.height;
        return true;
    }
#else
    (void)w;
    (void)h;
#endif
    return false;
}

// The window for a picture of width x height on this desktop; a --scale that
// had to be lowered is named in one line.
WindowPlan SdlDisplay::plan(int width, int height) {
    const WindowPlan p = planWindow(width, height, options_.scale, desktop());
    plannedW_ = p.window.w;
    plannedH_ = p.window.h;
    if (p.lowered && p.scale != notedScale_) {
        const Area u = usableArea();
        std::fprintf(stderr, "lorentzwaves: a %dx%d picture at --scale %d does not fit the %dx%d desktop; using scale %d\n",
                     width, height, p.lowered, u.w, u.h, p.scale);
        notedScale_ = p.scale;
    }
    return p;
}

// Full screen asked of the window manager, or, with none running, made of
// our own window without a border over the whole screen. Leaving it gives the
// window of the current mode back. false when nothing changed.
bool SdlDisplay::setFullscreen(bool on) {
    if (on) {
        const WindowPlan p = planWindow(screen_.width(), screen_.height(), options_.scale, desktop());
        if (p.managerFullscreen) return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
        ownFullscreen_ = true;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, p.fullscreen.x, p.fullscreen.y);
        SDL_SetWindowSize(window_, p.fullscreen.w, p.fullscreen.h);
        SDL_RaiseWindow(window_);
        return true;
    }
    if (ownFullscreen_) {
        ownFullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
    } else if (SDL_SetWindowFullscreen(window_, 0) != 0) {
        return false;
    }
    const WindowPlan p = plan(screen_.width(), screen_.height());
    SDL_SetWindowSize(window_, p.window.w, p.window.h);
    SDL_SetWindowPosition(window_, p.window.x, p.window.y);
    return true;
}

void SdlDisplay::toggleFullscreen() {
    if (!setFullscreen(!fullscreen_)) return;
    fullscreen_ = !fullscreen_;
    fetchSurface();
}

void SdlDisplay::present() {
    if (!surface_ || !screen_.valid()) return;
    const CursorLook cursor{input_.cursorShown(), input_.x(), input_.y(), input_.cursorFg(),
                            input_.cursorOutline()};
    SDL_Surface* pixels = shadow_ ? shadow_.get() : surface_;
    // Only our own writes need the lock; SDL's blits refuse a locked surface.
    const bool mustLock = SDL_MUSTLOCK(pixels);
    if (mustLock && SDL_LockSurface(pixels) != 0) return;
    const PixelRows win{pixels->pixels, std::min(areaW_, pixels->w), std::min(areaH_, pixels->h), pixels->pitch};
    const WindowView::Sent sent = view_.present(screen_, screen_.damage(), cursor, win);
    if (mustLock) SDL_UnlockSurface(pixels);
    screen_.clearDamage();
    if (sent.rects.n == 0 && !sent.whole) {
        if (dumpPath_ && unsettled_) dumpScreen(cursor);
        unsettled_ = false;
        return;
    }
    unsettled_ = true;

    int sdlResult;
    if (sent.whole) {
        if (shadow_) SDL_BlitSurface(shadow_.get(), nullptr, surface_, nullptr);
        sdlResult = SDL_UpdateWindowSurface(window_);
    } else {
        std::array<SDL_Rect, kMaxChangedRects + 2> rects;
        for (int i = 0; i < sent.rects.n; ++i) {
            rects[static_cast<std::size_t>(i)] = toSdl(sent.rects.r[static_cast<std::size_t>(i)]);
            if (shadow_) {
                SDL_Rect dst = rects[static_cast<std::size_t>(i)];
                SDL_BlitSurface(shadow_.get(), &rects[static_cast<std::size_t>(i)], surface_, &dst);
            }
        }
        sdlResult = SDL_UpdateWindowSurfaceRects(window_, rects.data(), sent.rects.n);
    }
    // The surface went stale (the window changed size under us): take the new
    // one and send everything next time.
    if (sdlResult != 0) fetchSurface();
}

void SdlDisplay::dumpScreen(const CursorLook& cursor) const {
    // Written beside and renamed, so that a reader never sees half a picture.
    const std::string part = std::string(dumpPath_) + ".part";
    std::FILE* f = std::fopen(part.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n# cursor %d %d %d\n%d %d\n255\n", cursor.shown ? 1 : 0, cursor.x, cursor.y,
                 screen_.width(), screen_.height());
    std::string line(static_cast<std::size_t>(screen_.width()) * 3, '\0');
    for (int y = 0; y < screen_.height(); ++y) {
        const std::uint32_t* px = screen_.row(y);
        for (int x = 0; x < screen_.width(); ++x) {
            line[static_cast<std::size_t>(x) * 3] = static_cast<char>(red(px[x]));
            line[static_cast<std::size_t>(x) * 3 + 1] = static_cast<char>(green(px[x]));
            line[static_cast<std::size_t>(x) * 3 + 2] = static_cast<char>(blue(px[x]));
        }
        std::fwrite(line.data(), 1, line.size(), f);
    }
    if (std::fclose(f) == 0) std::rename(part.c_str(), dumpPath_);
}

// For a few seconds the title says where the screenshot went, or why it
// did not; the terminal, if any, has the same line.
constexpr Uint64 kNoteMs = 4000;

void SdlDisplay::announce(const std::string& note) {
    if (!window_ || note.empty()) return;
    SDL_SetWindowTitle(window_, (title_ + ": " + note).c_str());
    noteUntil_ = SDL_GetTicks64() + kNoteMs;
}

void SdlDisplay::pump(bool show) {
    if (!window_) {
        if (!screen_.valid()) return;
        openWindow();
    }
    if (noteUntil_ != 0 && SDL_GetTicks64() >= noteUntil_) {
        noteUntil_ = 0;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
    if (show) present();
    takeEvents();
    watchFrame();
}

void SdlDisplay::takeEvents() {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(e);
}

void SdlDisplay::sleepUntil(std::int64_t until) {
    // The same clock as uclock's, so the sleep ends exactly on time; a signal
    // only shortens it.
    const std::int64_t ns = until * 250;
    const timespec ts{static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
}

void SdlDisplay::waitEvent(std::int64_t until) {
    pump(true);
    if (input_.pending() > 0) return;
    // A plain sleep to the end of the wait, which is at most one frame's slot
    // away, then what came meanwhile. Not SDL_WaitEventTimeout: its wake-up
    // is an event sent to the window, and one sent while the window goes away
    // at the end of the program is an X error that ends it with status 1.
    sleepUntil(until);
    takeEvents();
}

// The refresh rate of the display the window is on; SDL reports 0 when the
// display does not tell.
void SdlDisplay::readRefreshRate() {
    SDL_DisplayMode m{};
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    if (SDL_GetCurrentDisplayMode(index < 0 ? 0 : index, &m) == 0 && m.refresh_rate > 0)
        refresh_ = m.refresh_rate;
    else
        refresh_ = kUnknownRefresh;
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
                    break;
                case SDL_WINDOWEVENT_EXPOSED: {
                    // A window manager may have resized the window to what
                    // SDL already took for its size, which SDL does not report.
                    int w = 0, h = 0;
                    if (serverSize(&w, &h) && (std::min(w, surface_ ? surface_->w : 0) != areaW_ ||
                                               std::min(h, surface_ ? surface_->h : 0) != areaH_)) {
                        fetchSurface();
                    } else {
                        // The server lost what the window showed: the picture
                        // and, enlarged, the black border around it, which the
                        // picture's present never sends again on its own (a
                        // window manager that takes a window to full screen in
                        // two steps left its old frame there).
                        view_.forget();
                    }
                    break;
                }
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
            // The window's own keys, never the program's.
            if (e.key.keysym.sym == SDLK_F11) {
                if (e.key.repeat == 0) toggleFullscreen();
                break;
            }
            if (e.key.keysym.sym == SDLK_F12) {
                if (e.key.repeat == 0) saveScreenshot();
                break;
            }
            if (const int k = nonTextKey(e.key.keysym.sym)) input_.keyPressed(k);
            break;
        case SDL_MOUSEMOTION:
            if (warpPending_)
                keepWarp(e.motion);
            else
                input_.pointerMoved(programX(e.motion.x), programY(e.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            wheelTurned(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int b = buttonBit(e.button.button))
                input_.buttonChanged(b, e.type == SDL_MOUSEBUTTONDOWN, programX(e.button.x), programY(e.button.y));
            break;
        default:
            break;
    }
}

void SdlDisplay::mouseWarp(int x, int y) {
    input_.warp(x, y);
    if (!window_) {
        warpBeforeWindow_ = true;
        return;
    }
    warpPending_ = true;
    warpTicks_ = SDL_GetTicks();
    // Move the desktop pointer along only while it is over our window; pulling
    // it in from elsewhere on the desktop would be rude. Otherwise it is moved
    // when it first shows up over the window.
    if (SDL_GetMouseFocus() == window_) warpDesktopPointer();
}

// The desktop pointer to the middle of the block of the program's pointer.
void SdlDisplay::warpDesktopPointer() {
    const Placement& p = view_.placement();
    const int s = p.scale;
    SDL_WarpMouseInWindow(window_, p.ox + input_.x() * s + s / 2, p.oy + input_.y() * s + s / 2);
}

void SdlDisplay::keepWarp(const SDL_MouseMotionEvent& e) {
    const int x = programX(e.x), y = programY(e.y);
    const bool arrived = x == input_.x() && y == input_.y();
    if (arrived || SDL_GetTicks() - warpTicks_ > 250) {
        warpPending_ = false;
        if (!arrived) input_.pointerMoved(x, y);
        return;
    }
    // Motion from where the desktop pointer was: bring it to the warped place.
    warpDesktopPointer();
}

// Wall time, not processor time: the program sleeps between frames, and
// every delay measured on this clock (the frame delay, held boxes, the
// capture's steps) must mean the same whether it slept or not.
std::int64_t SdlDisplay::uclock() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 4'000'000 + static_cast<std::int64_t>(ts.tv_nsec) / 250;
}

// Closing the window is how a desktop user leaves: end at once, successfully.
void SdlDisplay::quit() { throw WindowClosed{}; }

void SdlDisplay::shutdown() {
    shadow_.reset();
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

std::unique_ptr<Display> makeSdlDisplay(const char* windowTitle, const SdlOptions& options) {
    return std::make_unique<SdlDisplay>(windowTitle, options);
}

}  // namespace gfx
