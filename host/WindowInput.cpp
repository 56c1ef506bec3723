/*
 * Translates both ways between script events and SDL's. push() turns a script event into SDL
 * events and queues them; poll() empties that same queue and hands each event to read(), which
 * turns it back into script events stamped with the frame. Replayed and real input thus share one
 * path, including the left button's state kept between polls. The two directions must stay inverse
 * in scaling, finger numbers and tilt units.
 */
#include "host/WindowInput.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "host/DesktopKeys.h"
#include "runtime/gles/WindowContext.h"

namespace {

// Fingers follow the mouse's finger 0.
int touchId(SDL_FingerID finger) { return static_cast<int>(finger % 1000) + 1; }

SDL_Event windowEvent(Uint32 windowId, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = what;
    return e;
}

// The scancode is looked up from the current keyboard layout; read() goes by the keycode alone.
SDL_Event keyEvent(Uint32 windowId, bool down, int keycode) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = keycode;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(keycode);
    return e;
}

} // namespace

WindowInput::WindowInput(const gles::WindowContext& w) : window(w) {}

unsigned WindowInput::windowId() const { return window.windowId(); }

// The events are gathered first and queued together after the switch, so a kind that returns false
// has queued nothing.
bool WindowInput::push(const InputScript::Event& s) {
    const Uint32 id = window.windowId();
    const float scale = window.scale();
    std::vector<SDL_Event> events;
    SDL_Event e{};
    switch (s.kind) {
    case InputScript::Down:
    case InputScript::Move:
    case InputScript::Up:
        if (s.id == 0) {
            // Mouse events carry whole window pixels, so a position can shift slightly on its way
            // through the queue: at scale 2, 10.3 becomes pixel 21 and is read back as 10.5.
            const int x = static_cast<int>(std::lround(s.x * scale));
            const int y = static_cast<int>(std::lround(s.y * scale));
            if (s.kind == InputScript::Move) {
                e.type = SDL_MOUSEMOTION;
                // The fourth value, the mouse's id, is 0 and not SDL_TOUCH_MOUSEID, so read() does
                // not drop the event as a finger's copy. It still drops a move that no press came
                // before.
                e.motion = SDL_MouseMotionEvent{SDL_MOUSEMOTION, 0, id, 0, SDL_BUTTON_LMASK, x, y, 0, 0};
            } else {
                const bool down = s.kind == InputScript::Down;
                e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                e.button.windowID = id;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = x;
                e.button.y = y;
            }
        } else {
            e.type = s.kind == InputScript::Down ? SDL_FINGERDOWN
                     : s.kind == InputScript::Move ? SDL_FINGERMOTION
                                                   : SDL_FINGERUP;
            e.tfinger.touchId = 1;
            // Undoes touchId(): script finger 3 goes out as SDL finger 2 and is read back as 2 %
            // 1000 + 1 = 3. This holds for ids 1 to 1000; finger 0 has gone the mouse's way above.
            e.tfinger.fingerId = s.id - 1;
            // SDL gives finger positions as fractions of the window, so these are divided by its
            // size and not multiplied by the scale; read() multiplies them back.
            e.tfinger.x = s.x / window.width();
            e.tfinger.y = s.y / window.height();
            e.tfinger.pressure = 1.f;
            e.tfinger.windowID = id;
        }
        events.push_back(e);
        break;
    case InputScript::Tilt:
        e.type = SDL_SENSORUPDATE;
        // Script tilt is in units of gravity, SDL's accelerometer data in metres per second
        // squared: a tilt of 0.5 is sent as about 4.9.
        e.sensor.data[0] = s.x * SDL_STANDARD_GRAVITY;
        e.sensor.data[1] = s.y * SDL_STANDARD_GRAVITY;
        events.push_back(e);
        break;
    case InputScript::Back:
        // read() has no case that yields Back: these two arrive as a Press and a Release, if
        // DesktopKeys has an index for Escape.
        events.push_back(keyEvent(id, true, SDLK_ESCAPE));
        events.push_back(keyEvent(id, false, SDLK_ESCAPE));
        break;
    case InputScript::Press:
    case InputScript::Release:
        events.push_back(keyEvent(id, s.kind == InputScript::Press, DesktopKeys::keycodeAt(s.id)));
        break;
    case InputScript::Background: events.push_back(windowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST)); break;
    case InputScript::Foreground: events.push_back(windowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED)); break;
    case InputScript::Close: events.push_back(windowEvent(id, SDL_WINDOWEVENT_CLOSE)); break;
    case InputScript::Cancel:
    case InputScript::JavaAnswer: return false;
    }
    for (SDL_Event& pushed : events) SDL_PushEvent(&pushed);
    return true;
}

// Appends to the list without clearing it, and stops once the queue is empty.
void WindowInput::poll(long frame, std::vector<InputScript::Event>* out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) read(e, frame, out);
}

void WindowInput::read(const SDL_Event& e, long frame, std::vector<InputScript::Event>* out) {
    const float scale = window.scale();
    auto add = [&](InputScript::Kind kind, int id, float x, float y) { out->push_back({frame, kind, id, x, y}); };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A touch screen's fingers come as fingers too: their copies as the mouse are left out.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // Kept across polls, since a drag lasts many frames; motion counts as a finger's move only
        // between press and release.
        mouseDown = e.type == SDL_MOUSEBUTTONDOWN;
        add(mouseDown ? InputScript::Down : InputScript::Up, 0, e.button.x / scale, e.button.y / scale);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        add(InputScript::Move, 0, e.motion.x / scale, e.motion.y / scale);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const InputScript::Kind kind = e.type == SDL_FINGERDOWN     ? InputScript::Down
                                       : e.type == SDL_FINGERMOTION ? InputScript::Move
                                                                    : InputScript::Up;
        add(kind, touchId(e.tfinger.fingerId), e.tfinger.x * window.width(), e.tfinger.y * window.height());
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = DesktopKeys::indexOfKeycode(e.key.keysym.sym);
        // A negative index marks a key the game has no use for. Repeats are dropped so that a held
        // key gives one Press.
        if (key < 0 || e.key.repeat) break;
        add(e.type == SDL_KEYDOWN ? InputScript::Press : InputScript::Release, key, 0.f, 0.f);
        break;
    }
    case SDL_SENSORUPDATE:
        add(InputScript::Tilt, 0, e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // Minimising can bring both events, and coming back likewise, so the list may hold
        // Background or Foreground twice in a row.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: add(InputScript::Background, 0, 0.f, 0.f); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: add(InputScript::Foreground, 0, 0.f, 0.f); break;
        case SDL_WINDOWEVENT_CLOSE: add(InputScript::Close, 0, 0.f, 0.f); break;
        }
        break;
    // SDL also sends this after the last window's close event, so one closing can add Close twice.
    case SDL_QUIT: add(InputScript::Close, 0, 0.f, 0.f); break;
    }
}
