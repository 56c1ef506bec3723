#pragma once
#include <string>
#include <vector>

#include "game/level/AnimationTypes.h"
#include "game/level/Obstacle.h"
#include "game/level/ParticleController2.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/run/Sphere.h"

namespace eng {
class Sprite;
}

// What the river's own kinds share: one main sprite from the obstacle atlas, the circles they offer
// the fish (owned by the collision controller, each with the layer it was made with), and the
// flag that ends them at the next update once smashed.
class ObstacleBody : public Obstacle {
public:
    ~ObstacleBody() override;

    void onDestroy() override;
    // Anchors every circle at the sprite.
    void update_beforeCollision() override;
    void update_afterCollision() override {}
    eng::Point getPos() override;
    int getPoints() override { return 100; }
    void setPos(eng::Point p) override;
    // Below the view, or smashed.
    bool readyToDie() override;
    bool isCollidable() override { return true; }
    void writeDbg() override {}
    void enableCollidable() override;
    void disableCollidable() override;
    void pauseAnimations() override;
    void resumeAnimations() override;
    void debug_writeLifeInfo() override {}
    std::string debug_getName() override { return name; }

    // Null when the sheet is not loaded.
    eng::Sprite* getSprite() const { return sprite; }
    const std::vector<Sphere*>& getSpheres() const { return spheres; }
    bool isDestroyed() const { return destroyed; }
    // The type it was built as, which its circles carry.
    OBSTACLES_TYPES::OBSTACLES_TYPE getOwnerType() const { return ownerType; }

    // Stops what the sprite runs and plays the animation for ever.
    static void runForever(eng::Sprite* s, ANIMATIONS::ANITYPE n);

protected:
    ObstacleBody(const char* className, OBSTACLES_TYPES::OBSTACLES_TYPE ownerType,
                 TextureSheet_obstacles::SPRITE_SHEETS sheet, int frame, int z);

    void runAnimation(ANIMATIONS::ANITYPE n) { runForever(sprite, n); }
    // A fixed circle at an offset from the sprite, registered with the collision controller.
    Sphere* addCircle(eng::Point offset, float radius, Sphere::WATER_TYPE layer);
    // More than half a screen height below the screen's bottom edge.
    bool isBelowView();

    // What smashing with the destructive power-up makes.
    static void reportSmash();
    static void popUp(int value);
    static void shakeWorld();
    void spawnDebris(ParticleController2::PARTICLESYS_TYPE type, int count);

    eng::Sprite* sprite = nullptr;
    bool destroyed = false;

private:
    OBSTACLES_TYPES::OBSTACLES_TYPE ownerType;
    std::vector<Sphere*> spheres;
    std::vector<Sphere::WATER_TYPE> savedLayers;
    std::string name;
};
