#include "runtime/engine/PlayFrames.h"

#include <cmath>

#include "runtime/engine/Animation.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Sprite.h"

namespace eng {

PlayFrames* PlayFrames::create(Animation* animation) {
    if (!animation) {
        EngineLog::warn("PlayFrames::create: null animation");
        return nullptr;
    }
    PlayFrames* a = new PlayFrames(animation);
    a->autorelease();
    return a;
}

PlayFrames::PlayFrames(Animation* a) : Action(a->duration()), animation(a) { animation->retain(); }

PlayFrames::~PlayFrames() { animation->release(); }

void PlayFrames::begin(Node* t) {
    Action::begin(t);
    spriteOf = nullptr;
    show(0);
}

void PlayFrames::update(float t) {
    const size_t count = animation->frameCount();
    if (count == 0) return;
    // Frame k is reached at k delays; the small bias keeps rounded sums from falling one short.
    const auto index = static_cast<size_t>(std::floor(static_cast<double>(t) * count + 1e-3));
    show(index < count ? index : count - 1);
}

void PlayFrames::show(size_t index) {
    // Every animated sprite is shown its frame every tick: its kind is told once per target.
    if (target != spriteOf) {
        spriteOf = target;
        sprite = dynamic_cast<Sprite*>(target);
    }
    if (sprite) sprite->showFrame(animation->frameAt(index));
}

} // namespace eng
