/*
 * Owns the obstacles on the river from creation to deletion and passes game events on to them.
 * request_create() filters a type through the spawn rules, then hands it to another controller or
 * builds an object and adds it to the one list that all other methods work on. Each frame update()
 * removes the obstacles that are ready to die, while the two collision steps belong on either side
 * of the collision check. Removal takes an obstacle off the list first, then calls its onDestroy()
 * and deletes it, so pointers held elsewhere go stale and can be tested with doesObstacleExist().
 */
#include "game/level/ObstacleController.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/core/SlowDevicePerformanceCtrl.h"
#include "game/core/UtilityController.h"
#include "game/level/Obstacle.h"
#include "game/level/Obstacle_boost.h"
#include "game/level/Obstacle_bridge.h"
#include "game/level/Obstacle_invisible.h"
#include "game/level/Obstacle_log.h"
#include "game/level/Obstacle_pelinora_canoo.h"
#include "game/level/Obstacle_pelinora_headstart.h"
#include "game/level/Obstacle_pelinora_run.h"
#include "game/level/Obstacle_piranhia.h"
#include "game/level/Obstacle_powerup.h"
#include "game/level/Obstacle_rock.h"
#include "game/level/Obstacle_sign.h"
#include "game/level/Obstacle_star.h"
#include "game/level/Obstacle_vegetation.h"
#include "game/level/Obstacle_waterwave.h"
#include "game/level/OnlyOneInstanceController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/EntityController.h"
#include "game/run/PowerupSpawnController.h"
#include "game/run/SphereCollisionController.h"
#include "game/run/TovikController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasController.h"

namespace {

using OT = OBSTACLES_TYPES;

// Both ends count, and the callers depend on the enum keeping related types next to each other.
bool isBetween(OT::OBSTACLES_TYPE t, OT::OBSTACLES_TYPE first, OT::OBSTACLES_TYPE last) {
    return t >= first && t <= last;
}

// Shared by the spawn rule and the order to leave, so both agree on what a chaser is.
bool isChaser(OT::OBSTACLES_TYPE t) { return isBetween(t, OT::OBSTACLES_PELINORA_CANOO, OT::OBSTACLES_PELINORA_RUN_2); }

// The decoration a slow device goes without.
bool isDecoration(OT::OBSTACLES_TYPE t) {
    return isBetween(t, OT::OBSTACLES_WATERWAVE_1, OT::OBSTACLES_WATERWAVE_3) ||
           isBetween(t, OT::OBSTACLES_VEGETATION_1, OT::OBSTACLES_VEGETATION_7);
}

// The advent booster each advent power-up needs, from 42 on.
const BOOSTER::TYPE kXmasBoosters[] = {BOOSTER::POWERUP_ROCKET, BOOSTER::POWERUP_SHIELD, BOOSTER::POWERUP_MAGNET,
                                       BOOSTER::POWERUP_SUPERSTAR};
// The distance from an advent power-up to its plain twin; it fits all four only while both runs
// list their kinds in the same order.
const int kXmasToPowerup = OT::OBSTACLES_XMAS_POWERUP_ROCKET - OT::OBSTACLES_POWERUP_ROCKET;

// The prompt each tutorial point shows, from 57 on.
const ENTITY_TYPES::types kTutorialEntities[] = {
    ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_JUMP, ENTITY_TYPES::ET_TUTORIAL_ARROW_JUMP,
    ENTITY_TYPES::ET_TUTORIAL_SWIPE_TO_DIVE, ENTITY_TYPES::ET_TUTORIAL_ARROW_DIVE,
    ENTITY_TYPES::ET_TUTORIAL_TILT,          ENTITY_TYPES::ET_TUTORIAL_YOU_ARE_READY};

// The object a type is built as, one row per type; null for a type no kind builds.
Obstacle* makeObstacle(OT::OBSTACLES_TYPE t) {
    // Types that request_create() turns into something else, such as spawn and tutorial points,
    // have no row and would end in the default.
    switch (t) {
    case OT::OBSTACLES_ROCK: return new Obstacle_rock(t);
    case OT::OBSTACLES_CLIFF: return new Obstacle_rock(t);
    case OT::OBSTACLES_LOG_SMALL: return new Obstacle_log(t);
    case OT::OBSTACLES_LOG_SMALL_BURNING: return new Obstacle_log(t);
    case OT::OBSTACLES_LOG_BIG: return new Obstacle_log(t);
    case OT::OBSTACLES_LOG_BIG_BURNING: return new Obstacle_log(t);
    case OT::OBSTACLES_BRIDGE_SHORT: return new Obstacle_bridge(t);
    case OT::OBSTACLES_BRIDGE_MEDIUM: return new Obstacle_bridge(t);
    case OT::OBSTACLES_BRIDGE_LONG: return new Obstacle_bridge(t);
    case OT::OBSTACLES_INVISIBLE_SPHERE: return new Obstacle_invisible(t);
    case OT::OBSTACLES_SIGN_1: return new Obstacle_sign(t);
    case OT::OBSTACLES_SIGN_2: return new Obstacle_sign(t);
    case OT::OBSTACLES_SIGN_3: return new Obstacle_sign(t);
    case OT::OBSTACLES_WATERWAVE_1: return new Obstacle_waterwave(t);
    case OT::OBSTACLES_WATERWAVE_2: return new Obstacle_waterwave(t);
    case OT::OBSTACLES_WATERWAVE_3: return new Obstacle_waterwave(t);
    case OT::OBSTACLES_VEGETATION_1: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_2: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_3: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_4: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_5: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_6: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_VEGETATION_7: return new Obstacle_vegetation(t);
    case OT::OBSTACLES_PIRANHIA: return new Obstacle_piranhia(t);
    case OT::OBSTACLES_PELINORA_CANOO: return new Obstacle_pelinora_canoo(t);
    case OT::OBSTACLES_PELINORA_RUN_1: return new Obstacle_pelinora_run(t);
    case OT::OBSTACLES_PELINORA_RUN_2: return new Obstacle_pelinora_run(t);
    case OT::OBSTACLES_PELINORA_HEADSTART: return new Obstacle_pelinora_headstart(t);
    case OT::OBSTACLES_BOOST: return new Obstacle_boost(t);
    case OT::OBSTACLES_STAR: return new Obstacle_star(t);
    case OT::OBSTACLES_STAR_UNDERWATER: return new Obstacle_star(t);
    case OT::OBSTACLES_STAR_AIR: return new Obstacle_star(t);
    case OT::OBSTACLES_STAR_ORANGE: return new Obstacle_star(t);
    case OT::OBSTACLES_STAR_ORANGE_UNDERWATER: return new Obstacle_star(t);
    case OT::OBSTACLES_STAR_ORANGE_AIR: return new Obstacle_star(t);
    case OT::OBSTACLES_POWERUP_ROCKET: return new Obstacle_powerup(t);
    case OT::OBSTACLES_POWERUP_SHIELD: return new Obstacle_powerup(t);
    case OT::OBSTACLES_POWERUP_MAGNET: return new Obstacle_powerup(t);
    case OT::OBSTACLES_POWERUP_SUPERSTAR: return new Obstacle_powerup(t);
    case OT::OBSTACLES_POWERUP_SHRINK: return new Obstacle_powerup(t);
    case OT::OBSTACLES_POWERUP_DESTRUCTIVE: return new Obstacle_powerup(t);
    default: return nullptr;
    }
}

} // namespace

// Creation goes through this pointer; a maker has to return a new object, which the list then
// owns, or null for a type it does not build.
ObstacleController::ObstacleController() : maker(&makeObstacle) {}

// Obstacles may call other controllers from onDestroy(), as ObstacleBody does with the collision
// controller, so those must still be usable here.
ObstacleController::~ObstacleController() { request_destroyAllObstacles(); }

void ObstacleController::request_create(OBSTACLES_TYPE type, eng::Point p) {
    // Keeps values outside the enum from the tables below; OBSTACLES_NONE gets through and ends
    // with a null from the maker.
    if (type < OT::OBSTACLES_NONE || type > OT::OBSTACLES_TUTORIAL_YOU_ARE_READY) return;
    if (isDecoration(type) && SlowDevicePerformanceCtrl::I()->isFpsLow()) return;
    if (isChaser(type) && !readyToSpawnPelinora()) return;
    if (isBetween(type, OT::OBSTACLES_XMAS_POWERUP_ROCKET, OT::OBSTACLES_XMAS_POWERUP_SUPERSTAR)) {
        // This check needs the advent value, so it has to come before the conversion, whose result
        // it would reject.
        if (!readyToSpawnPowerupXmas(type)) return;
        // From here on an advent power-up is a plain one, so it also has to pass the special case
        // rule and is built by the same row.
        type = static_cast<OBSTACLES_TYPE>(type - kXmasToPowerup);
    }
    const bool specialCase =
        type == OT::OBSTACLES_BOOST || isBetween(type, OT::OBSTACLES_POWERUP_ROCKET, OT::OBSTACLES_POWERUP_DESTRUCTIVE);
    if (specialCase && !readyToSpawnSpecialCase()) return;
    // A headstart sends the chaser off and is still built below, whereas OBSTACLES_PELINORA_LEAVE
    // is only the order to leave and builds nothing.
    if (type == OT::OBSTACLES_PELINORA_HEADSTART) hack_tell_pelinora_to_go_away();
    if (type == OT::OBSTACLES_PELINORA_LEAVE) {
        hack_tell_pelinora_to_go_away();
        return;
    }
    if (isBetween(type, OT::OBSTACLES_POWERUP_SPAWN_1, OT::OBSTACLES_POWERUP_SPAWN_4)) {
        // The spawn point is only a place: what appears there is up to the other controller, and
        // no obstacle is added for the point itself.
        PowerupSpawnController::I()->evaluateSpawn(type, p);
        return;
    }
    if (isBetween(type, OT::OBSTACLES_TUTORIAL_SWIPE_TO_JUMP, OT::OBSTACLES_TUTORIAL_YOU_ARE_READY)) {
        // Type 59 gives index 59 - 57 = 2, the prompt for swiping to dive. The table must keep the
        // order of the enum.
        EntityController::I()->request_spawnEntity(kTutorialEntities[type - OT::OBSTACLES_TUTORIAL_SWIPE_TO_JUMP], 0, "",
                                                   0.f, 0.f, 0.f, 0.f, 0.f);
        return;
    }
    if (Obstacle* o = maker(type)) addObstacle(o, type, p);
}

void ObstacleController::addObstacle(Obstacle* o, OBSTACLES_TYPE type, eng::Point p) {
    // Sets up type, icon and pass tracking before the obstacle can be reached through the list.
    o->initGeneralStuff(type);
    o->setPos(p);
    // An obstacle that arrives while collisions are off must join that state, since the loop that
    // switched them off ran before it existed.
    if (!killingCollisionsEnabled) o->disableCollidable();
    obstacles.push_back(o);
}

bool ObstacleController::gamePaused() const { return ModalViewMessageController::I()->gameShouldBePaused(); }

void ObstacleController::forEach(void (Obstacle::*step)()) {
    // The index and the size read anew each time let a step add obstacles: growth could invalidate
    // iterators, and a newcomer gets the step in the same pass.
    for (size_t i = 0; i < obstacles.size(); ++i) (obstacles[i]->*step)();
}

void ObstacleController::update() {
    // A paused game neither removes obstacles nor moves their warnings.
    if (gamePaused()) return;
    for (size_t i = 0; i < obstacles.size();) {
        Obstacle* o = obstacles[i];
        if (!o->readyToDie()) {
            ++i;
            continue;
        }
        // The index stays put after a removal: with A, B, C and B dying at 1, C moves to 1 and is
        // looked at next. Erasing before the kill also means the list never holds a deleted
        // obstacle.
        obstacles.erase(obstacles.begin() + static_cast<long>(i));
        killObstacle(o);
    }
    // Runs after the removals, so no time goes to obstacles that have just ended.
    forEach(&Obstacle::updateBase);
}

void ObstacleController::update_beforeColision() {
    // Here ObstacleBody moves its circles to the sprite; without this step collisions would use
    // the previous positions.
    if (!gamePaused()) forEach(&Obstacle::update_beforeCollision);
}

void ObstacleController::update_afterColision() {
    if (!gamePaused()) forEach(&Obstacle::update_afterCollision);
}

void ObstacleController::request_destroyObstacleAtIndex(int i) {
    if (i < 0 || i >= getNumberOfObstacles()) return;
    Obstacle* o = obstacles[static_cast<size_t>(i)];
    obstacles.erase(obstacles.begin() + i);
    killObstacle(o);
}

void ObstacleController::request_destroyObstacle(Obstacle* o) {
    // The search prints a warning of its own, so an unknown pointer yields two messages and no
    // deletion.
    const int i = getObstacleIndex(o);
    if (i < 0) {
        std::cout << " WARNING Obstacle WAS NOT DELETED!!! " << std::endl;
        return;
    }
    request_destroyObstacleAtIndex(i);
}

void ObstacleController::request_destroyObstacleSphereOwner(Sphere* s) {
    // Stops at the first owner, as the removal shifts the indexes behind it. A kind that does not
    // override ownerOfSphere() is never matched.
    for (size_t i = 0; i < obstacles.size(); ++i)
        if (obstacles[i]->ownerOfSphere(s)) {
            request_destroyObstacleAtIndex(static_cast<int>(i));
            return;
        }
}

void ObstacleController::request_destroyAllObstacles() {
    std::vector<Obstacle*> all;
    // Empties the list before the first kill, so an onDestroy() that comes back to this controller
    // finds no half-deleted obstacles and cannot disturb the loop.
    all.swap(obstacles);
    for (Obstacle* o : all) killObstacle(o);
}

void ObstacleController::killObstacle(Obstacle* o) {
    // Must come before the delete: the destructor of ObstacleBody only releases the sprite and
    // would leave its circles registered.
    o->onDestroy();
    delete o;
}

void ObstacleController::hack_tell_pelinora_to_go_away() {
    bool found = false;
    for (size_t i = 0; i < obstacles.size(); ++i) {
        if (!isChaser(obstacles[i]->getType())) continue;
        found = true;
        // Only a request: the chaser stays in the list until it reports ready to die, and a kind
        // that keeps the base method ignores it. The fish is told once for each chaser found.
        obstacles[i]->request_goDie();
        TovikController::I()->ntf_spitefull_stuff_from_behind();
    }
    if (!found)
        UtilityController::I()->writeWarning("ObstacleController::", "hack_tell_pelinora_to_go_away",
                                             "PELINORA WAS NOT FOUND - PROBLEM IS PROBABLY IN LEVEL DESIGN TILE MAP FILE");
}

bool ObstacleController::readyToSpawnPelinora() {
    // No chaser comes while the fish is destructive or in either headstart, nor while one already
    // exists. The type is not needed, since the rule is the same for all chasers.
    TovikController* fish = TovikController::I();
    for (auto special : {TOVIK_SPECIAL_CASES::SC_DESTRUCTIVE, TOVIK_SPECIAL_CASES::SC_HEADSTART,
                         TOVIK_SPECIAL_CASES::SC_HEADSTART_MEGA})
        if (fish->isSpecialPowerupActive(special)) return false;
    return !OnlyOneInstanceController::I()->pelinoraExist();
}

bool ObstacleController::readyToSpawnPowerupXmas(OBSTACLES_TYPE type) {
    if (!XmasController::I()->isActive()) return false;
    // Keeps the index below within the four entries of the booster table.
    if (!isBetween(type, OT::OBSTACLES_XMAS_POWERUP_ROCKET, OT::OBSTACLES_XMAS_POWERUP_SUPERSTAR)) return false;
    // The third advent power-up, 44, gives index 44 - 42 = 2 and so asks for the magnet booster.
    return XmasBoosterController::I()->isBoosterActive(kXmasBoosters[type - OT::OBSTACLES_XMAS_POWERUP_ROCKET]);
}

// Unlike the updates, this and the events below do not ask whether the game is paused, so they get
// through during a message too.
void ObstacleController::pause_animations() { forEach(&Obstacle::pauseAnimations); }
void ObstacleController::resume_animations() { forEach(&Obstacle::resumeAnimations); }
// Every obstacle hears of the jump; each decides for itself whether it is close enough and still
// ahead.
void ObstacleController::ntf_tovik_jump_begin() { forEach(&Obstacle::ntf_tovik_jump_begin); }
void ObstacleController::ntf_tovik_jump_end() { forEach(&Obstacle::ntf_tovik_jump_end); }
void ObstacleController::ntf_tovik_dive_begin() { forEach(&Obstacle::ntf_tovik_dive_begin); }
void ObstacleController::ntf_tovik_dive_end() { forEach(&Obstacle::ntf_tovik_dive_end); }

void ObstacleController::request_disable_collision_with_killing_obstacles() {
    // The flag covers obstacles created later and the loop those already here; with only one of
    // them, some would still collide.
    killingCollisionsEnabled = false;
    SphereCollisionController::I()->removeAllCollisions();
    // Goes to every obstacle in the list whatever its kind, pickups included.
    forEach(&Obstacle::disableCollidable);
}

void ObstacleController::request_enable_collision_with_killing_obstacles() {
    killingCollisionsEnabled = true;
    // What returns is decided by each obstacle; ObstacleBody puts its circles back on the layers
    // they were made with.
    forEach(&Obstacle::enableCollidable);
}

Obstacle* ObstacleController::getNearestObstacle(eng::Point p) {
    Obstacle* nearest = nullptr;
    // Also the search limit: an obstacle 10000 or more away is not found, and the answer is null
    // as with an empty list.
    float best = 10000.f;
    for (Obstacle* o : obstacles) {
        const eng::Point d = o->getPos() - p;
        const float distance = std::hypot(d.x, d.y);
        // With equal distances the one earlier in the list stays.
        if (distance < best) {
            best = distance;
            nearest = o;
        }
    }
    return nearest;
}

bool ObstacleController::doesObstacleExist(Obstacle* o) const {
    // Compares addresses without touching the object, so a pointer to an obstacle deleted in the
    // meantime is simply not found.
    return std::find(obstacles.begin(), obstacles.end(), o) != obstacles.end();
}

Obstacle* ObstacleController::getObstacle(int i) const {
    // An index outside the list gives null, so callers have to check the result.
    return i < 0 || i >= getNumberOfObstacles() ? nullptr : obstacles[static_cast<size_t>(i)];
}

int ObstacleController::getObstacleIndex(Obstacle* o) const {
    const auto it = std::find(obstacles.begin(), obstacles.end(), o);
    // The index holds only until the next removal, which moves later obstacles down by one.
    if (it != obstacles.end()) return static_cast<int>(it - obstacles.begin());
    std::cout << " WARNING Obstacle WAS does not exist!!! " << std::endl;
    return -1;
}

void ObstacleController::writeDbg() {
    std::cout << " --------------ObstacleController-------------- " << std::endl;
    std::cout << " num Obstacle : " << obstacles.size() << std::endl;
    // Details come from the kinds that override it with output; ObstacleBody itself prints
    // nothing.
    forEach(&Obstacle::writeDbg);
}
