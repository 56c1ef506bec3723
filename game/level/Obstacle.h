#pragma once
#include <string>

#include "game/level/AnimationTypes.h"
#include "game/level/ObstaclesTypes.h"
#include "game/run/Sphere.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Sprite;
}
class ObstaclesWarning;

// Everything the river brings besides its banks. The controller creates, drives and deletes it;
// the base keeps its kind, its warning icon and the count of jumps over and dives under it.
class Obstacle {
public:
    // Pass states: not counted, waiting, a jump began behind and close, a dive began behind and close.
    enum PASS_STATE : int { PASS_NOT_TRACKED = 0, PASS_IDLE = 1, PASS_JUMPING = 2, PASS_DIVING = 3 };

    Obstacle() = default;
    virtual ~Obstacle();
    Obstacle(const Obstacle&) = delete;
    Obstacle& operator=(const Obstacle&) = delete;

    // Takes the object out of the world; called once, right before deletion.
    virtual void onDestroy() = 0;
    virtual void update_beforeCollision() = 0;
    virtual void update_afterCollision() = 0;
    virtual eng::Point getPos() = 0;
    virtual int getPoints() = 0;
    virtual void setPos(eng::Point p) = 0;
    virtual bool readyToDie() = 0;
    virtual bool isCollidable() = 0;
    virtual void writeDbg() = 0;
    virtual void request_goDie() {}
    virtual void enableCollidable() = 0;
    virtual void disableCollidable() = 0;
    virtual bool ownerOfSphere(Sphere*) { return false; }
    virtual void pauseAnimations() = 0;
    virtual void resumeAnimations() = 0;
    // Once per frame of contact with the fish carrying the destructive power-up.
    virtual void destroyByTovik() {}
    virtual void debug_writeLifeInfo() = 0;
    virtual std::string debug_getName() = 0;

    void initGeneralStuff(OBSTACLES_TYPES::OBSTACLES_TYPE t);
    void createWarning(OBSTACLES_TYPES::OBSTACLES_TYPE t);
    OBSTACLES_TYPES::OBSTACLES_TYPE getType() const { return type; }
    int getPassState() const { return passState; }
    ObstaclesWarning* getWarning() const { return warning; }
    void updateBase();

    void ntf_tovik_jump_begin() { passBegins(PASS_JUMPING); }
    void ntf_tovik_jump_end();
    void ntf_tovik_dive_begin() { passBegins(PASS_DIVING); }
    void ntf_tovik_dive_end();

    // The fish has not passed it yet.
    bool isTovikBehindObstacle();
    // Only the horizontal distance counts.
    bool isTovikCloseToObstacle();

protected:
    // More than half a screen height below the screen's bottom edge.
    static bool isBelowView(eng::Point p);
    // Stops what the sprite runs and plays the animation on it for ever; nothing without a sprite.
    static void runAnimationForever(eng::Sprite* sprite, ANIMATIONS::ANITYPE n);
    // A fixed pickup or obstacle circle, registered with the collision controller, which owns it.
    static Sphere* addFixedSphere(Sphere::WATER_TYPE layer, eng::Point offset, float radius,
                                  OBSTACLES_TYPES::OBSTACLES_TYPE owner);
    // Each takes its object out of the world, if there is one, and forgets it.
    static void removeSprite(eng::Sprite*& sprite);
    static void removeSphere(Sphere*& sphere);

private:
    void passBegins(PASS_STATE pass);
    // True when the pass had begun behind and close and the fish is past it now.
    bool passEnds(PASS_STATE pass);

    ObstaclesWarning* warning = nullptr;
    OBSTACLES_TYPES::OBSTACLES_TYPE type = OBSTACLES_TYPES::OBSTACLES_NONE;
    int passState = PASS_NOT_TRACKED;
};
