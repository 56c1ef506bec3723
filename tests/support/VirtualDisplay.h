#pragma once
#include <string>
#include <utility>
#include <sys/types.h>

// An X server of its own (Xvfb) on a display number it picks free itself, for as long as the object
// lives; DISPLAY names it meanwhile, so windows opened by this process and its children appear there.
// A display of its own has no session bus either: without one named, the library SDL asks would fork a
// launcher for one, and under the sanitizers such a child of a threaded process can hang in its allocator.
class VirtualDisplay {
public:
    // The screen's size in pixels.
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False, with the reason in error(), when the server did not start.
    bool ready() const { return !name.empty(); }
    const std::string& error() const { return failure; }
    const std::string& display() const { return name; }

private:
    // An environment variable set for the display's lifetime and put back as it was.
    struct Setting {
        explicit Setting(std::string name) : variable(std::move(name)) {}
        std::string variable, previous;
        bool had = false;
        void set(const std::string& value, bool keepExisting);
        void restore() const;
    };

    pid_t server = -1;
    std::string name;
    std::string failure;
    Setting displaySetting{"DISPLAY"}, busSetting{"DBUS_SESSION_BUS_ADDRESS"};
};
