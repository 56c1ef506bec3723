#pragma once
#include <string>
#include <vector>

#include "game/level/Obstacle.h"
#include "game/run/Sphere.h"

namespace eng {
class Sprite;
}
class ParticleSys;
class Piranhia;

// A group of piranhas swimming down the river at and under the surface; the closer the fish, the more
// often they snap at it. Its circle kills; the destructive power-up knocks the group out.
class Obstacle_piranhia : public Obstacle {
public:
    explicit Obstacle_piranhia(OBSTACLES_TYPES::OBSTACLES_TYPE type);

    // The chance of a bite in one update at a distance from the fish, in world units.
    static double attackChance(double distance);

    void onDestroy() override;
    void update_beforeCollision() override;
    void update_afterCollision() override {}
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override;
    bool readyToDie() override;
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override;
    void disableCollidable() override;
    bool ownerOfSphere(Sphere* s) override { return s && s == sphere; }
    void pauseAnimations() override;
    void resumeAnimations() override;
    // Once: the group is gone at the controller's next update.
    void destroyByTovik() override;
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    Sphere* getSphere() const { return sphere; }
    eng::Sprite* getSprite() const { return holder; }
    const std::vector<Piranhia*>& getPiranhas() const { return piranhas; }
    bool isDestroyed() const { return destroyed; }

private:
    void attackCheck();

    Sphere* sphere = nullptr;
    eng::Sprite* holder = nullptr;
    std::vector<Piranhia*> piranhas;
    Sphere::WATER_TYPE layer;
    ParticleSys* particles = nullptr;
    bool destroyed = false;
    std::string name = "Obstacle_piranhia";
};
