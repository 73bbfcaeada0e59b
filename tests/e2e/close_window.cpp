// Asks an X window to close the way a window manager does when the user clicks
// its close button: a WM_DELETE_WINDOW client message. The virtual X server of
// the end-to-end test has no window manager, and xdotool's windowclose destroys
// the window instead of asking.
//
// Usage: close_window WINDOW_ID   (decimal, or hexadecimal with 0x)

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct DisplayClose {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const unsigned long id = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0' || id == 0) {
        std::fprintf(stderr, "close_window: not a window id: %s\n", argv[1]);
        return 2;
    }
    std::unique_ptr<Display, DisplayClose> dpy(XOpenDisplay(nullptr));
    if (!dpy) {
        std::fprintf(stderr, "close_window: cannot open the display\n");
        return 1;
    }
    const Window win = static_cast<Window>(id);

    // Only a window that takes part in the protocol may be asked this way.
    const Atom protocols = XInternAtom(dpy.get(), "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(dpy.get(), "WM_DELETE_WINDOW", False);
    Atom* list = nullptr;
    int count = 0;
    bool supported = false;
    if (XGetWMProtocols(dpy.get(), win, &list, &count)) {
        for (int i = 0; i < count; ++i) supported = supported || list[i] == deleteWindow;
        XFree(list);
    }
    if (!supported) {
        std::fprintf(stderr, "close_window: window 0x%lx does not accept WM_DELETE_WINDOW\n", id);
        return 1;
    }

    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = win;
    ev.xclient.message_type = protocols;
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(deleteWindow);
    ev.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(dpy.get(), win, False, NoEventMask, &ev)) {
        std::fprintf(stderr, "close_window: sending the message failed\n");
        return 1;
    }
    XSync(dpy.get(), False);
    return 0;
}
