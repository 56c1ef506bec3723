#pragma once
#include <string>

#include "game/level/AnimationTypes.h"
#include "game/level/Obstacle.h"
#include "game/run/Sphere.h"

// A patch of fast water: swimming, diving or jumping through it starts a timed boost, once.
class Obstacle_boost : public Obstacle {
public:
    explicit Obstacle_boost(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    void onDestroy() override;
    void update_beforeCollision() override;
    void update_afterCollision() override;
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override;
    // A taken patch stays in sight until it is below the view.
    bool readyToDie() override { return isBelowView(getPos()); }
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override;
    void disableCollidable() override {}
    void pauseAnimations() override {}
    void resumeAnimations() override {}
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    // Nothing when it already runs.
    void runAnimation(ANIMATIONS::ANITYPE n);
    bool isTaken() const { return sphere == nullptr; }
    ANIMATIONS::ANITYPE getAnimation() const { return animation; }
    eng::Sprite* getSprite() const { return sprite; }
    Sphere* getSphere() const { return sphere; }

private:
    // None once taken.
    Sphere* sphere = nullptr;
    eng::Sprite* sprite = nullptr;
    ANIMATIONS::ANITYPE animation = ANIMATIONS::ANI_NONE;
    Sphere::WATER_TYPE layer = Sphere::WT_ALL;
    std::string name = "Obstacle_boost";
};
