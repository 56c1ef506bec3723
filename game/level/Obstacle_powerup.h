#pragma once
#include <string>

#include "game/level/Obstacle.h"
#include "game/run/Sphere.h"

class ParticleSys;

// A spinning ring with a power-up's icon on the water; the fish swimming through it starts that power-up.
class Obstacle_powerup : public Obstacle {
public:
    explicit Obstacle_powerup(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    void update_beforeCollision() override;
    void update_afterCollision() override;
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override;
    bool readyToDie() override;
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override;
    void disableCollidable() override {}
    void pauseAnimations() override;
    void resumeAnimations() override;
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    bool isCollected() const { return collected == 1; }
    eng::Sprite* getHolder() const { return holder; }
    eng::Sprite* getIcon() const { return icon; }
    eng::Sprite* getRing() const { return ring; }
    Sphere* getSphere() const { return sphere; }

    // What each power-up shows and starts.
    struct Kind;

private:
    void update();

    int collected = 0;
    Sphere* sphere = nullptr;
    eng::Sprite* ring = nullptr;
    eng::Sprite* holder = nullptr;
    eng::Sprite* icon = nullptr;
    float ringRotation = 0.f;
    Sphere::WATER_TYPE layer = Sphere::WT_SURFACE;
    ParticleSys* particles = nullptr;
    std::string name = "Obstacle_powerup";
    // Null for a type outside the power-ups.
    const Kind* kind = nullptr;
};
