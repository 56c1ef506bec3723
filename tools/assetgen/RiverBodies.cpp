#include "tools/assetgen/RiverBodies.h"

#include <cmath>

#include "game/level/ObstaclesSpawnController.h"
#include "game/level/ObstaclesTypes.h"
#include "game/level/SpawnObstacle.h"

namespace {

using C = RiverBodies::Circle;
const int kUnder = RiverBodies::Under, kSurface = RiverBodies::Surface, kAbove = RiverBodies::Above;
const float kLogDrift = 0.00025f, kPiranhaDrift = 0.0015f;

// A log's circles in a row across it, a tile apart (1.2 for the small one) and half a tile right of centre.
std::vector<C> log(int count, float spacing, int heights) {
    std::vector<C> circles;
    for (int i = 0; i < count; ++i) circles.push_back({(i - count / 2.f) * spacing + 0.5f, 0, 1, heights, kLogDrift});
    return circles;
}

// A bridge's deck, in circles of 1.5 tiles three quarters of a radius apart, half a tile downstream. Its
// ends and middle pieces are the HD art's, less the pixels cut at their joins, in tiles of 64 pixels.
std::vector<C> bridge(int middlePieces) {
    const float width = (97.f + 166.f * middlePieces + 97.f) / 64.f;
    const int n = static_cast<int>(std::ceil(width / (0.75f * 1.5f)));
    std::vector<C> circles;
    for (int i = 0; i < n; ++i) circles.push_back({-width / 2 + width / n / 2 + i * width / n, -0.5f, 1.5f, kAbove, 0});
    return circles;
}

} // namespace

std::vector<RiverBodies::Circle> RiverBodies::of(int obstacleType) {
    using OT = OBSTACLES_TYPES;
    switch (obstacleType) {
    case OT::OBSTACLES_ROCK: return {{-0.025f, 0, 1, kSurface | kUnder, 0}};
    case OT::OBSTACLES_CLIFF: return {{-0.025f, 0, 1, kSurface | kUnder | kAbove, 0}};
    case OT::OBSTACLES_LOG_SMALL: return log(2, 1.2f, kSurface);
    case OT::OBSTACLES_LOG_SMALL_BURNING: return log(2, 1.2f, kSurface | kAbove);
    case OT::OBSTACLES_LOG_BIG: return log(5, 1.f, kSurface);
    case OT::OBSTACLES_LOG_BIG_BURNING: return log(5, 1.f, kSurface | kAbove);
    case OT::OBSTACLES_INVISIBLE_SPHERE: return {{0, 0, 1, kSurface | kUnder, 0}};
    case OT::OBSTACLES_PIRANHIA: return {{0, 0, 1, kSurface | kUnder, kPiranhaDrift}};
    case OT::OBSTACLES_BRIDGE_SHORT: return bridge(1);
    case OT::OBSTACLES_BRIDGE_MEDIUM: return bridge(2);
    case OT::OBSTACLES_BRIDGE_LONG: return bridge(3);
    default: return {};
    }
}

std::vector<RiverBodies::Circle> RiverBodies::ofSpawn(int spawnId) {
    // The spawner's own reading of the id.
    SpawnObstacle* record = ObstaclesSpawnController::I()->evaluateObstacleHelper(spawnId, 0, 0);
    const int type = record && record->kind == SpawnObstacle::ST_OBSTACLE ? record->type : -1;
    delete record;
    return of(type);
}
