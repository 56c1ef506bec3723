#include "game/run/Entity_animation.h"

#include "game/core/SoundDef.h"
#include "game/level/AnimationController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/TovikController.h"
#include "runtime/engine/CallMember.h"
#include "runtime/engine/Chain.h"
#include "runtime/engine/PlayFrames.h"
#include "runtime/engine/Reveal.h"
#include "runtime/engine/Sprite.h"

namespace {

struct Shown {
    ANIMATIONS::ANITYPE animation;
    bool splash; // with the splash sound, and at half size while the fish is shrunk
};

const Shown kSubtypes[] = {
    {ANIMATIONS::ANI_SPLASH, true},         {ANIMATIONS::ANI_SPLASH_JUMP, true},
    {ANIMATIONS::ANI_SPLASH_JUMP_END, true}, {ANIMATIONS::ANI_SPLASH_DIVE, true},
    {ANIMATIONS::ANI_SPLASH_DIVE_END, true}, {ANIMATIONS::ANI_BITE_TOVIK, false},
    {ANIMATIONS::ANI_BITE_DAROR, false},     {ANIMATIONS::ANI_ENTITY_7, false},
};
const int kSubtypeCount = static_cast<int>(sizeof(kSubtypes) / sizeof(kSubtypes[0]));

} // namespace

// The release pool keeps a finished or stopped action, and what it holds, to the end of the frame;
// an entity destroyed earlier unhooks itself here instead of being held.
class Entity_animation::EndCallback : public eng::Ref {
public:
    explicit EndCallback(Entity_animation* owner) : owner(owner) {}
    void fire() {
        if (owner) owner->callback_ani_done();
    }
    Entity_animation* owner;
};

Entity_animation::Entity_animation(int type, const eng::Point& point)
    : subtype(type), endCallback(new EndCallback(this)) {
    if (subtype < 0 || subtype >= kSubtypeCount) return;
    const Shown& shown = kSubtypes[subtype];
    const float scale = shown.splash && TovikController::I()->isShrinked() ? 0.5f : 1.f;
    if (shown.splash) SoundDef::I()->ntf_splash();
    sprite = TextureSheet_obstacles::I()->createSprite(TextureSheet_obstacles::SHEET_SURFACE,
                                                       TextureSheet_obstacles::kEmptyFrame, 2);
    if (sprite) sprite->setPosition(point);
    runAnimation(shown.animation);
    animationDone = false;
    if (sprite) sprite->setScale(scale);
}

Entity_animation::~Entity_animation() {
    endCallback->owner = nullptr;
    endCallback->release();
}

void Entity_animation::runAnimation(ANIMATIONS::ANITYPE animation) {
    // Without a sprite (an unknown subtype, or no sheet loaded) nothing runs.
    if (!sprite) return;
    sprite->stopActions();
    eng::PlayFrames* play = eng::PlayFrames::create(AnimationController::I()->getAnimation(animation));
    if (!play) return;
    sprite->startAction(eng::Chain::create(
        {eng::Reveal::create(), play, eng::CallMember::create(endCallback, &EndCallback::fire)}));
}

void Entity_animation::onDestroy() {
    if (!sprite) return;
    sprite->stopActions();
    sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}
