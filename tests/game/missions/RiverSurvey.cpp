/*
 * Turns a checkpoint number into the stages a run can meet, each with its candidate map pieces.
 * script() has the game fill its level book, then piece() reads one object layer of a map through
 * a spawner, and map() loads the file behind it. Pieces and maps are kept for the survey's life,
 * so a layer shared by several stages is parsed once.
 */
#include "tests/game/missions/RiverSurvey.h"

#include "game/core/Globals.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/SpawnObstacle.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapDef.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/SpawnTestSupport.h"

namespace {
const float kExtraSpeed = 0.005f; // a speed trigger's step
} // namespace

RiverSurvey::~RiverSurvey() {
    for (auto& entry : maps)
        if (entry.second) entry.second->release();
}

// A failed load is kept as null, so the file is not tried again. The retain is paired with the
// destructor's release.
eng::TileMapNode* RiverSurvey::map(const std::string& file) {
    auto found = maps.find(file);
    if (found != maps.end()) return found->second;
    eng::TileMapNode* node = eng::TileMapNode::load(file, Globals::I()->isHd(), "testmap_summer");
    if (node) node->retain();
    return maps[file] = node;
}

// The pointer stays valid as long as the survey, because a std::map does not move its elements
// when others are added. A map that fails to load gives a piece of 0 rows without things.
const RiverSurvey::Piece* RiverSurvey::piece(const std::string& file, int layer) {
    const auto key = std::make_pair(file, layer);
    auto found = pieces.find(key);
    if (found != pieces.end()) return &found->second;
    Piece& piece = pieces[key];
    piece.file = file;
    piece.layer = layer;
    eng::TileMapNode* node = map(file);
    piece.rows = node ? node->getMapSize().height : 0.f;
    if (!node) return &piece;
    delete ObstaclesSpawnController::existing();
    SpawnProbe* spawner = new SpawnProbe();
    spawner->parseObstaclesFromTileMap(node, eng::Point(0, 0), layer, "");
    // The spawner places a tile object at its tile's centre, in screen points.
    const float tile = 32.f * (Globals::I()->isHd() ? 2.f : 1.f);
    for (const SpawnObstacle* record : spawner->records()) {
        float extra = 0.f;
        if (record->kind == SpawnObstacle::ST_SPEED && record->boost == Boost::BOOST_EXTRA_SPEED_UP) extra = kExtraSpeed;
        if (record->kind == SpawnObstacle::ST_SPEED && record->boost == Boost::BOOST_EXTRA_SPEED_DOWN) extra = -kExtraSpeed;
        // On an HD screen a tile is 64 points, so x = 96 becomes 1.5, the middle of the second
        // column.
        piece.things.push_back(
            {record->x / tile, record->y / tile, record->type, record->kind == SpawnObstacle::ST_OBSTACLE, extra});
    }
    delete spawner;
    return &piece;
}

RiverSurvey::Script RiverSurvey::script(int checkpoint) {
    TileMapBookKeeping* book = TileMapBookKeeping::I();
    book->clear();
    EnvironmentCheckpointDef::I()->createCheckpoint(static_cast<EnvironmentCheckpointDef::CHECKPOINT>(checkpoint),
                                                    false);
    // The loop index has to be read here, between the filling of the book and its clearing.
    Script script{{}, static_cast<int>(book->getLoopBeginContainerIdx())};
    for (int i = 0; i < book->getNumTileMaps(); ++i) {
        const TileMapDefContainer* container = book->getTileMapContainer(i);
        Stage stage{container->getName(), {}};
        for (int j = 0; j < container->getNumTileMapDefs(); ++j) {
            const TileMapDef* def = container->getTileMapDef(j);
            stage.candidates.push_back(piece(def->getTileMap(0), def->getObjLayerIdx()));
        }
        script.stages.push_back(stage);
    }
    book->clear();
    return script;
}
