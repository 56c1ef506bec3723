#pragma once
#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

class SpriteEffect;

// The short pop-ups of the in-game GUI.
class SpriteEffectController : public Singleton<SpriteEffectController> {
public:
    // Shows nothing yet: no effect is made.
    SpriteEffect* spawnEffect(int, const eng::Point&, float, int) { return nullptr; }
};
