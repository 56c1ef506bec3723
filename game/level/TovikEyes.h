#pragma once
#include <memory>

#include "game/level/TovikEyesView.h"

namespace eng {
class Sprite;
}

// The character's eye looks, one at a time, on top of its body sprite.
class TovikEyes {
public:
    explicit TovikEyes(eng::Sprite* body) : body(body) {}

    void request_show_eyes(EYE_TYPES::TYPE t);
    void request_stop_eyes() { view.reset(); }
    void setOpacity(float o);
    void update() {}

private:
    eng::Sprite* body;
    std::unique_ptr<TovikEyesView> view;
};
