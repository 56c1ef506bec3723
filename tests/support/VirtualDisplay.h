#pragma once
#include <string>
#include <sys/types.h>

// An X server of its own (Xvfb) on a display number it picks free itself, for as long as the object
// lives; DISPLAY names it meanwhile, so windows opened by this process and its children appear there.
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
    pid_t server = -1;
    std::string name;
    std::string failure;
    std::string previous;
    bool hadPrevious = false;
};
