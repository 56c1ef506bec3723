#pragma once
#include <string>

#include "game/level/AnimationTypes.h"
#include "game/level/Obstacle.h"

namespace eng {
class Sprite;
}

// What the chaser's three encounters share: her sprite on the chaser sheet, the animation it runs,
// the chaser count, and no collision circle of their own.
class Obstacle_pelinora : public Obstacle {
public:
    void update_beforeCollision() override { update(); }
    void update_afterCollision() override {}
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override {}
    void disableCollidable() override {}
    void pauseAnimations() override;
    void resumeAnimations() override;
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    // Nothing when the animation already runs.
    void runAnimation(ANIMATIONS::ANITYPE a);
    ANIMATIONS::ANITYPE getAnimation() const { return animation; }
    eng::Sprite* getSprite() const { return sprite; }

protected:
    Obstacle_pelinora(const eng::Point& anchor, const char* name);
    virtual void update() = 0;
    // Loops by default.
    virtual void startAnimation(ANIMATIONS::ANITYPE a);
    // Removes the sprite with its actions and counts the chaser gone.
    void removeChaser();
    // Reads and decrements a countdown: true on the update that read a negative value, the (N + 2)-th
    // after it was set to N.
    static bool countdownEnded(int& counter) { return counter-- < 0; }
    // Tiles of the river in world units.
    static float tiles(float n);

    eng::Sprite* sprite = nullptr;
    ANIMATIONS::ANITYPE animation = ANIMATIONS::ANI_NONE;
    std::string name;
};
