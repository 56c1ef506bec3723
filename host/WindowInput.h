#pragma once
#include <vector>

#include "host/InputScript.h"

namespace gles {
class WindowContext;
}
union SDL_Event;

// The window's event loop: the mouse's left button is the finger 0, touch-screen fingers are fingers of
// their own, the desktop's keys are pressed and released, an accelerometer's samples tilt, focus lost
// or minimised is the background, focus regained or restored the foreground, and closing is closing.
// A replayed script goes through the same loop: its events are pushed as the window's own would come.
class WindowInput {
public:
    explicit WindowInput(const gles::WindowContext& window);

    // Posts the script's event as the window's events; false for the kinds no window gives (a cancelled
    // touch, the activity's answers), which the caller delivers itself.
    bool push(const InputScript::Event& event);
    // Everything the window received since the last call, as the game's input of this frame.
    void poll(long frame, std::vector<InputScript::Event>* out);
    // The window's id in SDL's events.
    unsigned windowId() const;

private:
    void read(const SDL_Event& e, long frame, std::vector<InputScript::Event>* out);

    const gles::WindowContext& window;
    bool mouseDown = false;
};
