/*
 * Translates the numeric spawn ids on map tiles into records and hands each one to the controller
 * that acts on it. Parsing looks up every tile property in a table of id ranges and inserts the
 * resulting record into a queue sorted by height. The per-frame update then takes records from the
 * front while they lie at or below a line above the screen, so it can stop at the first one that
 * is not due. The queue owns its records from insertion until release or reset.
 */
#include "game/level/ObstaclesSpawnController.h"

#include <cstdlib>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/ObstacleController.h"
#include "game/level/SpawnObstacle.h"
#include "game/run/BoostController.h"
#include "game/run/CameraZoomController.h"
#include "game/run/SpeedController.h"
#include "game/run/World.h"
#include "runtime/engine/TileMapNode.h"
#include "runtime/system/LaunchValue.h"

namespace {

using OT = OBSTACLES_TYPES;

// A run of consecutive spawn ids of one kind whose values count up with the id.
struct IdRange {
    int firstId;
    int lastId;
    SpawnObstacle::SPAWN_TYPES kind;
    // Meaning depends on the kind: an obstacle type, zoom preset, boost or sound event. The enum
    // behind it has to stay consecutive across the range.
    int firstValue;
};

// The ranges do not overlap, so the order of the rows does not matter. Ids 61 to 64 and 74 to 79
// have no row and end in a warning.
const IdRange kIdRanges[] = {
    {1, 1, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_ROCK},
    {2, 2, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_CLIFF},
    {5, 8, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_LOG_SMALL},
    {9, 9, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_INVISIBLE_SPHERE},
    {10, 10, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_BOOST},
    {11, 11, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR},
    {12, 12, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR_AIR},
    {13, 13, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR_UNDERWATER},
    {14, 14, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR_ORANGE},
    {15, 15, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR_ORANGE_AIR},
    {16, 16, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_STAR_ORANGE_UNDERWATER},
    {17, 23, SpawnObstacle::ST_CAMERA_ZOOM, CameraZoomController::FIRST_PRESET},
    {24, 24, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_PIRANHIA},
    {25, 27, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_BRIDGE_SHORT},
    {28, 29, SpawnObstacle::ST_SPEED, Boost::BOOST_EXTRA_SPEED_UP},
    {30, 32, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_PELINORA_CANOO},
    {33, 35, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_RESERVED_28},
    {36, 38, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_WATERWAVE_1},
    {39, 41, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_SIGN_1},
    {42, 42, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_PELINORA_LEAVE},
    {43, 43, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_PELINORA_HEADSTART},
    {44, 44, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_XMAS_POWERUP_MAGNET},
    {45, 48, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_POWERUP_SPAWN_1},
    {49, 52, SpawnObstacle::ST_SOUND, SoundDef::STE_COMING_FOR_YOU},
    {53, 59, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_VEGETATION_1},
    {60, 60, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_XMAS_POWERUP_SUPERSTAR},
    {65, 65, SpawnObstacle::ST_SOUND, SoundDef::STE_PLAYING_IS_FUN},
    {66, 71, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_TUTORIAL_SWIPE_TO_JUMP},
    {72, 73, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_XMAS_POWERUP_ROCKET},
    {80, 80, SpawnObstacle::ST_OBSTACLE, OT::OBSTACLES_POWERUP_MAGNET},
};

// Placeholders the designers left in the maps.
bool isSilentlyIgnored(int spawnId) { return spawnId == 3 || spawnId == 4; }

const char* const kClass = "ObstaclesSpawnController";
const char* const kNotSet = "NOT SET";

} // namespace

// Records that were never released still belong to the queue.
ObstaclesSpawnController::~ObstaclesSpawnController() { reset(); }

// May be called for one map after another: records are merged into the queue by height, and
// nothing already waiting is dropped.
void ObstaclesSpawnController::parseObstaclesFromTileMap(eng::TileMapNode* tileMap, const eng::Point& mapPos,
                                                         int objectLayer, const std::string&) {
    UtilityController* utility = UtilityController::I();
    if (!tileMap) {
        utility->writeWarning(kClass, "parseObstaclesFromTileMap", "tileMap == NULL");
        return;
    }
    const eng::TileMapObjectGroup* group = tileMap->getObjectGroup("Object Layer " + std::to_string(objectLayer));
    if (!group) {
        utility->writeWarning(kClass, "parseObstaclesFromTileMap", std::string("NO OBJECT LAYER FOUND: ") + kNotSet);
        return;
    }
    const float scale = Globals::I()->isHd() ? 2.f : 1.f;
    for (const eng::TextProperties& object : group->getObjects()) {
        const auto gid = object.find("gid");
        // Only objects that refer to a tile can carry spawn ids, because the ids are stored in the
        // tile's properties.
        if (gid == object.end()) continue;
        const eng::TextProperties* properties =
            tileMap->getPropertiesOfGid(static_cast<uint32_t>(std::strtoul(gid->second.c_str(), nullptr, 10)));
        if (!properties) continue;
        // A missing coordinate counts as 0 instead of dropping the object.
        const auto read = [&object](const char* key) {
            const auto it = object.find(key);
            return it == object.end() ? 0.f : std::strtof(it->second.c_str(), nullptr);
        };
        // Map units are scaled for HD before the map's own position is added. With x = 32 on HD,
        // the result is (32 + 16) × 2 = 96 plus mapPos.x.
        const float x = (read("x") + 16.f) * scale + mapPos.x;
        const float y = (read("y") + 16.f) * scale + mapPos.y;
        // The property's name is ignored and its value is the id; a tile with two properties
        // queues two records at the same place.
        for (const auto& property : *properties) evaluateObstacle(utility->stringToInt(property.second), x, y, kNotSet);
    }
}

void ObstaclesSpawnController::evaluateObstacle(int spawnId, float x, float y, const std::string& label) {
    SpawnObstacle* record = evaluateObstacleHelper(spawnId, x, y);
    if (!record) {
        // Ignored ids also come back as null, so they are told apart here to keep them out of the
        // warnings.
        if (!isSilentlyIgnored(spawnId)) {
            UtilityController* utility = UtilityController::I();
            utility->writeWarning(kClass, "evaluateObstacle ",
                                  "OBSTACLE WAS NOT RECOGNIZED: " + label + " OBSTACLE: " +
                                      utility->intToString(spawnId, true));
        }
        return;
    }
    // Behind every record of the same height, so that equal heights keep their parse order.
    auto at = queue.begin();
    while (at != queue.end() && (*at)->y <= y) ++at;
    queue.insert(at, record);
}

// The caller owns the returned record and has to queue or delete it.
SpawnObstacle* ObstaclesSpawnController::evaluateObstacleHelper(int spawnId, float x, float y) {
    for (const IdRange& range : kIdRanges) {
        if (spawnId < range.firstId || spawnId > range.lastId) continue;
        // Id 37 lies in the range 36 to 38, so it becomes OBSTACLES_WATERWAVE_1 + 37 - 36, one
        // past the first wave type.
        const int value = range.firstValue + spawnId - range.firstId;
        // Only the field that matches the kind gets the value. The 0 in the others is a filler,
        // and release() does not read it.
        const auto type = static_cast<OT::OBSTACLES_TYPE>(range.kind == SpawnObstacle::ST_OBSTACLE ? value : 0);
        const auto zoom = static_cast<CameraZoomController::CAMERA_ZOOM_SETTINGS>(
            range.kind == SpawnObstacle::ST_CAMERA_ZOOM ? value : 0);
        const auto boost = static_cast<Boost::BOOSTTYPE>(range.kind == SpawnObstacle::ST_SPEED ? value : 0);
        const auto sound = static_cast<SoundDef::SOUND_TRIGGER_EVENT>(range.kind == SpawnObstacle::ST_SOUND ? value : 0);
        return new SpawnObstacle(type, x, y, range.kind, zoom, boost, sound);
    }
    return nullptr;
}

void ObstaclesSpawnController::update() {
    // Bounds the work of one frame; due records beyond the limit stay at the front for the next
    // call.
    for (int i = 0; i < kMaxReleasesPerFrame; ++i)
        if (!updateCreateObstacles()) return;
}

bool ObstaclesSpawnController::updateCreateObstacles() {
    if (queue.empty()) return false;
    // The screen's height is the launch's; the line's place in the world follows the camera.
    static sys::LaunchValue<eng::Point> lineOnScreen;
    const eng::Point line = lineOnScreen.get([] { return eng::Point(0.f, 1.5f * Globals::I()->getScreenHeight()); });
    // Converted again on each call because the camera moves. The line is half a screen height
    // above the top edge, so obstacles are requested before they come into view.
    const float lineY = World::I()->convertScreenPosToWorldpos(line).y;
    SpawnObstacle* front = queue.front();
    // The queue ascends by y, so if the front is not due, nothing behind it is.
    if (front->y > lineY) return false;
    // Taken out before it is released, so that a reset or a new record caused by the release
    // cannot delete or move it.
    queue.pop_front();
    release(*front);
    delete front;
    return true;
}

// Reads only the fields that belong to the record's kind; the record stays the caller's to delete.
void ObstaclesSpawnController::release(const SpawnObstacle& record) {
    switch (record.kind) {
    case SpawnObstacle::ST_OBSTACLE:
        ObstacleController::I()->request_create(record.type, eng::Point(record.x, record.y));
        return;
    case SpawnObstacle::ST_CAMERA_ZOOM: CameraZoomController::I()->setTargetZoom(record.zoom); return;
    case SpawnObstacle::ST_SPEED:
        switch (record.boost) {
        case Boost::BOOST_TIMED: BoostController::I()->request_createBoost(Boost::BOOST_TIMED); return;
        // Speeding up and slowing down pass the same amount with opposite signs.
        case Boost::BOOST_EXTRA_SPEED_UP: SpeedController::I()->addExtraSpeed(0.005f); return;
        case Boost::BOOST_EXTRA_SPEED_DOWN: SpeedController::I()->addExtraSpeed(-0.005f); return;
        }
        return;
    case SpawnObstacle::ST_SOUND: SoundDef::I()->ntf_trigger_sound(record.sound); return;
    }
}

// Deletes the waiting records without releasing them; the emptied queue can be filled again at
// once.
void ObstaclesSpawnController::reset() {
    for (SpawnObstacle* record : queue) delete record;
    queue.clear();
}
