/*
 * Turns the progress given to update into a frame index and puts that frame on the target sprite,
 * holding the animation from construction to destruction.
 */
#include "runtime/engine/Animate.h"

#include <cmath>

#include "runtime/engine/Animation.h"
#include "runtime/engine/EngineLog.h"
#include "runtime/engine/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        EngineLog::warn("Animate::create: null animation");
        return nullptr;
    }
    Animate* a = new Animate(animation);
    a->autorelease();
    return a;
}

Animate::Animate(Animation* a) : Action(a->duration()), animation(a) { animation->retain(); }

Animate::~Animate() { animation->release(); }

void Animate::startWithTarget(Node* t) {
    Action::startWithTarget(t);
    // The first frame shows at once, without waiting for a step.
    show(0);
}

void Animate::update(float t) {
    const size_t count = animation->frameCount();
    if (count == 0) return;
    // Frame k is reached at k delays; the small bias keeps rounded sums from falling one short.
    const auto index = static_cast<size_t>(std::floor(static_cast<double>(t) * count + 1e-3));
    // With 4 frames, t = 0.5 gives floor(2.001) = 2, while t = 1 gives 4, which is held to the
    // last index, 3.
    show(index < count ? index : count - 1);
}

void Animate::show(size_t index) {
    auto* sprite = dynamic_cast<Sprite*>(target);
    if (sprite) sprite->setDisplayFrame(animation->frameAt(index));
}

} // namespace eng
