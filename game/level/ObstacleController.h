#pragma once
#include "game/core/Singleton.h"
#include "game/level/ObstaclesTypes.h"
#include "runtime/engine/Geometry.h"

// The factory and owner of every river object.
class ObstacleController : public Singleton<ObstacleController> {
  public:
    // No kind can be built yet, so nothing is created.
    void request_create(OBSTACLES_TYPES::OBSTACLES_TYPE, eng::Point) {}
    // The fish's jumps and dives; no obstacle listens yet.
    void ntf_tovik_jump_begin() {}
    void ntf_tovik_jump_end() {}
    void ntf_tovik_dive_begin() {}
    void ntf_tovik_dive_end() {}
};
