#pragma once
#include "game/run/Entity.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Sprite;
}

// A piranha knocked out of the river: it flies up the river in a spinning arc, growing and shrinking
// back, and lands with a splash.
class EntityPiranhiaIsNockedOut : public Entity {
public:
    explicit EntityPiranhiaIsNockedOut(const eng::Point& at);

    void onDestroy() override;
    void update() override;
    bool done() override { return isDone; }

    eng::Sprite* getSprite() const { return sprite; }
    float getPeakScale() const { return peakScale; }
    eng::Point getVelocity() const { return velocity; }
    float getSpin() const { return spin; }

private:
    eng::Sprite* sprite = nullptr;
    float t = 0.f;
    bool isDone = false;
    float peakScale;
    eng::Point velocity;
    eng::Point start;
    float spin;
};
