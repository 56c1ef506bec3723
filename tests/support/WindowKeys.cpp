/*
 * Looks up top-level windows by exact title over its own Xlib connection, then sends them keys,
 * reads their owner's title or copies their pixels. find() scans once and await() repeats it until
 * a deadline; neither checks the connection, so the public methods test ready() before calling
 * them. The error handler set in the constructor holds for the whole process, and failed requests
 * show up as zero or null results, which the callers test.
 */
#include "tests/support/WindowKeys.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace {
Display* x(void* display) { return static_cast<Display*>(display); }

// The window's title as a window manager reads it: the UTF-8 name first (a message box sets only that),
// then the plain one.
std::string titleOf(Display* display, Window window) {
    std::string title;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length counts 32-bit units, so 1024 reads at most 4096 bytes of title.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), 0, 1024, False,
                           XInternAtom(display, "UTF8_STRING", False), &type, &format, &count, &after,
                           &data) == Success &&
        data && format == 8)
        title.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    char* name = nullptr;
    if (title.empty() && XFetchName(display, window, &name) && name) title = name;
    if (name) XFree(name);
    return title;
}
} // namespace

// DISPLAY is read here, once, so it must already name the wanted display when the object is made.
WindowKeys::WindowKeys() : display(XOpenDisplay(nullptr)) {
    // A window may close between listing and asking about it; Xlib's default handler would end the process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

WindowKeys::~WindowKeys() {
    if (display) XCloseDisplay(x(display));
}

// Looks at the root's direct children only, without descending into them. A match must also be
// viewable, so a window created but not yet mapped is passed over.
unsigned long WindowKeys::find(const std::string& title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x(display), DefaultRootWindow(x(display)), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (titleOf(x(display), children[i]) == title &&
            XGetWindowAttributes(x(display), children[i], &attributes) && attributes.map_state == IsViewable)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

// Looks before it checks the clock, so even zero seconds gives one try.
unsigned long WindowKeys::await(const std::string& title, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Window window = 0;
    while (!(window = find(title)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return window;
}

std::string WindowKeys::ownerOf(const std::string& title, double seconds) {
    const Window window = ready() ? await(title, seconds) : 0;
    Window owner = 0;
    if (!window || !XGetTransientForHint(x(display), window, &owner) || !owner) return "";
    return titleOf(x(display), owner);
}

bool WindowKeys::isOpen(const std::string& title) { return ready() && find(title) != 0; }

bool WindowKeys::press(const std::string& title, const std::string& key, double seconds) {
    if (!ready()) return false;
    // One deadline covers both waits: if 5 seconds are allowed and the window shows after 3, under
    // 2 are left for it to close.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    const Window window = await(title, seconds);
    if (!window) return false;
    // Let the box finish drawing its first picture before it reads keys.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XKeyEvent event{};
    event.display = x(display);
    event.window = window;
    event.root = DefaultRootWindow(x(display));
    event.same_screen = True;
    // Key events carry keycodes, so the key's name goes through its keysym to the code this server
    // maps it to.
    event.keycode = XKeysymToKeycode(x(display), XStringToKeysym(key.c_str()));
    // Sent straight to the window, the events need no keyboard focus there; X marks them as
    // synthetic.
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(x(display), window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent*>(&event));
    }
    XFlush(x(display));
    // Until the box has closed, so that a box of the same title that comes next is another one.
    while (find(title) == window && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Tells that the key was sent, even if the window is still open at the deadline.
    return true;
}

eng::Image WindowKeys::picture(const std::string& title) {
    const Window window = ready() ? find(title) : 0;
    XWindowAttributes attributes;
    if (!window || !XGetWindowAttributes(x(display), window, &attributes)) return {};
    XImage* shown = XGetImage(x(display), window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    // A refused request, as for a window that closed meanwhile, ends up here as null because the
    // error handler returns.
    if (!shown) return {};
    eng::Image out(attributes.width, attributes.height);
    // Inside these loops x is the column and hides the helper x(), so calls that need the display
    // belong outside.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const unsigned long p = XGetPixel(shown, x, y);
            // Shifts the masked bits down by the mask's trailing zeros: with mask 0xFF0000 the
            // shift is 16, and pixel 0x336699 gives 0x33.
            const auto channel = [p](unsigned long mask) {
                return static_cast<uint8_t>((p & mask) >> __builtin_ctzl(mask));
            };
            uint8_t* to = out.pixel(x, y);
            to[0] = channel(shown->red_mask);
            to[1] = channel(shown->green_mask);
            to[2] = channel(shown->blue_mask);
            to[3] = 255;
        }
    // Frees the pixel data together with the image structure.
    XDestroyImage(shown);
    return out;
}
