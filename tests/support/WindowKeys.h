#pragma once
#include <string>

#include "runtime/engine/Image.h"

// Keys for a window of another process on the X display that DISPLAY names, as a player presses them
// there: for boxes that read the keyboard themselves (a message box runs its own event loop); and the
// window's picture as the display shows it.
class WindowKeys {
public:
    WindowKeys();
    ~WindowKeys();
    WindowKeys(const WindowKeys&) = delete;
    WindowKeys& operator=(const WindowKeys&) = delete;

    bool ready() const { return display != nullptr; }
    // Waits up to `seconds` for a top-level window titled `title`, presses and releases the key ("Return"
    // or "Escape") on it and waits for it to close; false when no such window came.
    bool press(const std::string& title, const std::string& key, double seconds);
    // Waits up to `seconds` for a top-level window titled `title` and gives the title of the window it
    // belongs to (is transient for, as a box for its program's window); empty for none, or no such window.
    std::string ownerOf(const std::string& title, double seconds);
    // Whether a top-level window titled `title` is open now.
    bool isOpen(const std::string& title);
    // The picture of the top-level window titled `title` as the X server holds it, rows from the top, alpha
    // 255; empty when no such window is open.
    eng::Image picture(const std::string& title);

private:
    unsigned long find(const std::string& title);
    // The window titled `title` once it is there, 0 when none came within the seconds.
    unsigned long await(const std::string& title, double seconds);

    void* display = nullptr;
};
