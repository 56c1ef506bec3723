#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

class SpriteEffect;

// The live pop-ups of the run, updated once a frame in the order they were spawned.
class SpriteEffectController : public Singleton<SpriteEffectController> {
public:
    SpriteEffectController() = default;
    ~SpriteEffectController();

    // Kinds 0 to 4 (kind 3 takes no value); any other kind makes nothing and answers null. The point
    // and the float are not used.
    SpriteEffect* spawnEffect(int kind, const eng::Point& point, float f, int value);
    void update();
    void request_destroyEffect(SpriteEffect* e);
    const std::vector<SpriteEffect*>& getEffects() const { return effects; }

private:
    std::vector<SpriteEffect*> effects;
    bool updating = false;
    // The effects destroyed during the running update, which it must not reach afterwards.
    std::vector<SpriteEffect*> destroyedInPass;
};
