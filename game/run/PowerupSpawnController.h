#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/level/ObstaclesTypes.h"
#include "runtime/engine/Geometry.h"

// Turns a map's upgrade-dependent power-up point into one of the player's upgraded power-ups, or nothing.
class PowerupSpawnController : public Singleton<PowerupSpawnController> {
  public:
    void evaluateSpawn(OBSTACLES_TYPES::OBSTACLES_TYPE type, eng::Point where);
    // The pickup the point yields, OBSTACLES_NONE for nothing; every call draws afresh.
    OBSTACLES_TYPES::OBSTACLES_TYPE choosePickup(OBSTACLES_TYPES::OBSTACLES_TYPE type);
    eng::Point getSpawnPoint() const { return spawnPoint; }
    void writeDbg(const std::string&) {}

  private:
    eng::Point spawnPoint;
};
