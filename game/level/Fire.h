#pragma once
#include "game/core/Singleton.h"
#include "game/level/AnimationTypes.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Sprite;
}

// Puts burning flames on a sprite; they move, pause and go with it.
class Fire : public Singleton<Fire> {
public:
    // Flames scattered on an ellipse ring around the centre, within the radii, then shifted.
    void setOnFire(eng::Sprite* sprite, eng::Point centre, int count, float minRadiusX, float maxRadiusX,
                   float minRadiusY, float maxRadiusY, float offsetX, float offsetY);
    void createFire(eng::Sprite* sprite, eng::Point p);
    void runAnimation(eng::Sprite* sprite, ANIMATIONS::ANITYPE n);
};
