#pragma once
#include "game/level/AnimationTypes.h"
#include "game/run/Entity.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Sprite;
}

// A one-shot splash or bite animation on the water surface; done once it has played.
class Entity_animation : public Entity {
public:
    // Subtypes 0 to 4 are splashes, 5 to 7 bites; any other shows nothing and is never done.
    Entity_animation(int subtype, const eng::Point& point);
    ~Entity_animation() override;

    void onDestroy() override;
    void update() override {}
    bool done() override { return animationDone; }

    void runAnimation(ANIMATIONS::ANITYPE animation);
    void callback_ani_done() { animationDone = true; }
    int getSubtype() const { return subtype; }
    eng::Sprite* getSprite() const { return sprite; }

private:
    // The target of the end callback, which engine actions may hold longer than the entity lives.
    class EndCallback;

    eng::Sprite* sprite = nullptr;
    bool animationDone = false;
    int subtype;
    EndCallback* endCallback;
};
