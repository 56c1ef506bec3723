#pragma once
#include <string>

#include "game/level/AnimationTypes.h"
#include "game/level/Obstacle.h"
#include "runtime/engine/Geometry.h"
#include "runtime/engine/Sprite.h"

class ParticleSys;
class Sphere;

// A star in the river. Once picked up it leaves the river, flies to the star counter and counts when
// it arrives; the magnet pulls it, the superstar tints it.
class Obstacle_star : public Obstacle {
public:
    // States move only forward.
    enum STATE : int { IN_RIVER = 0, PICKED_UP = 1, FLYING = 2, ARRIVED = 3, FINISHED = 4 };

    explicit Obstacle_star(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    void update_beforeCollision() override;
    void update_afterCollision() override;
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override;
    bool readyToDie() override;
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override {}
    void disableCollidable() override {}
    void pauseAnimations() override;
    void resumeAnimations() override;
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    // Only from the river.
    void beginDeathWalk();
    int getState() const { return state; }
    eng::Sprite* getRiverSprite() const { return riverSprite; }
    eng::Sprite* getFlightSprite() const { return flightSprite; }
    // None after the pickup.
    Sphere* getSphere() const { return sphere; }
    ANIMATIONS::ANITYPE getAnimation() const { return animation; }

    // One look of the star, and what the superstar colours it.
    struct Kind;

private:
    void update();
    void pullByMagnet();
    void leaveRiver();
    void fly();
    void arrive();
    void tint();
    void colour(const eng::Colour3& c);

    int state = IN_RIVER;
    float flightAngle;
    eng::Point flightStart;
    eng::Point flightTarget;
    Sphere* sphere = nullptr;
    eng::Sprite* riverSprite = nullptr;
    eng::Sprite* flightSprite = nullptr;
    ANIMATIONS::ANITYPE animation;
    bool orange = false;
    ParticleSys* particles = nullptr;
    bool tinted = false;
    std::string name;
    const Kind* kind;
};
