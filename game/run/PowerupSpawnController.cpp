/*
 * Decides whether a spawn point on the river yields a power-up, and which. evaluateSpawn hands the
 * type to choosePickup, which finds its table row, shortens the row's candidates by their upgrade
 * steps, draws one, and then tests that item's step and, for some rows, one more draw.
 * OBSTACLES_NONE from any of these means that nothing is created.
 */
#include "game/run/PowerupSpawnController.h"

#include <vector>

#include "game/core/UtilityController.h"
#include "game/level/ObstacleController.h"
#include "game/run/PowerupController.h"
#include "game/run/TovikController.h"
#include "game/shop/ShopDef.h"
#include "runtime/system/Random.h"

namespace {

using OT = OBSTACLES_TYPES;
using Item = ShopDef::SHOP_ITEM_TYPE;

struct SpawnPoint {
    OT::OBSTACLES_TYPE type;
    Item candidates[3];
    // The upgrade step the drawn item must have reached; below it the spawn point stays empty.
    int minStep;
    // Where true, half of the picks that pass minStep are dropped as well.
    bool extraDraw;
};

const SpawnPoint kSpawnPoints[] = {
    {OT::OBSTACLES_POWERUP_SPAWN_1,
     {ShopDef::POWERUP_ROCKET, ShopDef::POWERUP_MAGNET, ShopDef::POWERUP_SHRINK},
     1,
     false},
    {OT::OBSTACLES_POWERUP_SPAWN_2,
     {ShopDef::POWERUP_ROCKET, ShopDef::POWERUP_MAGNET, ShopDef::POWERUP_SHRINK},
     3,
     true},
    {OT::OBSTACLES_POWERUP_SPAWN_3,
     {ShopDef::POWERUP_SUPERSTAR, ShopDef::POWERUP_SHIELD, ShopDef::POWERUP_DESTRUCTIVE},
     1,
     false},
    {OT::OBSTACLES_POWERUP_SPAWN_4,
     {ShopDef::POWERUP_SUPERSTAR, ShopDef::POWERUP_SHIELD, ShopDef::POWERUP_DESTRUCTIVE},
     3,
     true},
};

OT::OBSTACLES_TYPE pickupOf(Item item) {
    switch (item) {
    case ShopDef::POWERUP_ROCKET: return OT::OBSTACLES_POWERUP_ROCKET;
    case ShopDef::POWERUP_SHIELD: return OT::OBSTACLES_POWERUP_SHIELD;
    case ShopDef::POWERUP_MAGNET: return OT::OBSTACLES_POWERUP_MAGNET;
    case ShopDef::POWERUP_SUPERSTAR: return OT::OBSTACLES_POWERUP_SUPERSTAR;
    case ShopDef::POWERUP_SHRINK: return OT::OBSTACLES_POWERUP_SHRINK;
    case ShopDef::POWERUP_DESTRUCTIVE: return OT::OBSTACLES_POWERUP_DESTRUCTIVE;
    // Covers items without a pickup, such as the abilities; each candidate in the table has a case
    // above.
    default: return OT::OBSTACLES_NONE;
    }
}

// Gives hundredths from 0.00 to 0.99, so a test for less than 0.5 passes for 50 of the 100 values.
float chanceDraw() { return static_cast<float>(sys::Random::next32() % 100) * 0.01f; }

const SpawnPoint* findSpawnPoint(OT::OBSTACLES_TYPE type) {
    for (const SpawnPoint& point : kSpawnPoints)
        if (point.type == type) return &point;
    return nullptr;
}

// The two or three items the pick is made from: an upgraded item always among them when there is one.
std::vector<Item> shortList(const SpawnPoint& point) {
    std::vector<Item> upgraded;
    std::vector<Item> plain;
    for (Item item : point.candidates)
        (PowerupController::I()->getUpgradedStep(item) > 0 ? upgraded : plain).push_back(item);
    // With rocket and magnet upgraded and shrink not, the list is rocket and magnet half the time,
    // rocket and shrink a quarter, magnet and shrink a quarter.
    if (upgraded.size() == 2) {
        if (chanceDraw() < 0.5f) return {upgraded[0], upgraded[1]};
        return {chanceDraw() < 0.5f ? upgraded[0] : upgraded[1], plain[0]};
    }
    // plain keeps the table's order: if only shrink is upgraded, the list is shrink and rocket,
    // and drawing rocket yields nothing.
    if (upgraded.size() == 1) return {upgraded[0], plain[0]};
    // Reached with all three upgraded or none. With none, whatever is drawn fails minStep, which
    // is at least 1 in every row.
    return {point.candidates[0], point.candidates[1], point.candidates[2]};
}

} // namespace

void PowerupSpawnController::evaluateSpawn(OT::OBSTACLES_TYPE type, eng::Point where) {
    // One running power-up still allows another; two or more block the spawn before any random
    // draw.
    if (TovikController::I()->getNumberOfActivePowerups() > 1) return;
    spawnPoint = where;
    const OT::OBSTACLES_TYPE pickup = choosePickup(type);
    if (pickup != OT::OBSTACLES_NONE) ObstacleController::I()->request_create(pickup, spawnPoint);
}

OT::OBSTACLES_TYPE PowerupSpawnController::choosePickup(OT::OBSTACLES_TYPE type) {
    const SpawnPoint* point = findSpawnPoint(type);
    if (!point) {
        UtilityController::I()->writeWarning("PowerupSpawnController::", "evaluateSpawn", " type was not recognized");
        return OT::OBSTACLES_NONE;
    }
    const std::vector<Item> list = shortList(*point);
    const int n = static_cast<int>(list.size());
    // The largest draw, 0.99, gives 99, so r runs from 0 to 99.
    const int r = static_cast<int>(chanceDraw() * 101.0);
    // Takes the entry at r or the one after it, wrapping at the end: r of 50 with three items
    // gives index 2 or 0.
    const Item picked = chanceDraw() < 0.5f ? list[r % n] : list[(r + 1) % n];
    // An item at step 2 passes a row with minStep 1 but not one with 3. A failed pick is not drawn
    // again.
    if (PowerupController::I()->getUpgradedStep(picked) < point->minStep) return OT::OBSTACLES_NONE;
    if (point->extraDraw && !(chanceDraw() < 0.5f)) return OT::OBSTACLES_NONE;
    return pickupOf(picked);
}
