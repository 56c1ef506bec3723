#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Globals.h"
#include "game/level/CollisionDetection.h"
#include "game/level/CollisionModel.h"
#include "game/level/ObstaclesSpawnController.h"
#include "game/level/SpawnObstacle.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TextureCache.h"
#include "runtime/engine/TileMapNode.h"
#include "tests/game/level/LevelTestSupport.h"

// The shipped river's maps as the game loads them (HD, the summer tiles), and the scripts that draw them.
class GeneratedRiverTest : public LevelTest {
protected:
    static constexpr float kTile = 64; // an HD screen's tile
    static constexpr const char* kSummer = "testmap_summer";
    static constexpr float kMetresPerTile = 0.67f;

    using Key = std::pair<std::string, int>; // file and object layer
    struct Script {
        int number;
        std::vector<std::vector<Key>> stages; // the bridge start first
        int loop;
    };

    // The spawner's queue of one parsed layer.
    class ParsedLayer : public ObstaclesSpawnController {
    public:
        std::vector<const SpawnObstacle*> records() const { return {queue.begin(), queue.end()}; }
    };

    void SetUp() override { eng::Files::get()->setResourceRoot(TOVIK_ASSETS_DIR); }
    void TearDown() override {
        eng::ReleasePool::get()->drain();
        eng::TextureCache::get()->removeAll();
        eng::Files::get()->setResourceRoot("");
        delete CollisionDetection::I();
        delete ObstaclesSpawnController::I();
        delete Globals::I();
        LevelTest::TearDown();
    }

    // Every script with a bridge start, as a run with a head start meets it.
    static std::vector<Script> scripts() {
        std::vector<Script> all;
        for (int number = 0; number < EnvironmentCheckpointDef::NUM_CHECKPOINTS; ++number) {
            build(number, true);
            Script s{number, {}, static_cast<int>(bk()->getLoopBeginContainerIdx())};
            for (int i = 0; i < bk()->getNumTileMaps(); ++i) {
                std::vector<Key> stage;
                for (int j = 0; j < bk()->getTileMapContainer(i)->getNumTileMapDefs(); ++j) {
                    const TileMapDef* def = bk()->getTileMapContainer(i)->getTileMapDef(j);
                    stage.push_back({def->getSplitup()->getPiece(0), def->getObjLayerIdx()});
                }
                s.stages.push_back(stage);
            }
            if (s.stages.size() > 1) all.push_back(s);
        }
        bk()->clear();
        return all;
    }

    // Loaded once per test.
    eng::TileMapNode* map(const std::string& file) {
        auto it = maps.find(file);
        if (it == maps.end()) it = maps.emplace(file, eng::TileMapNode::load(file, true, kSummer)).first;
        return it->second;
    }
    int rowsOf(const std::string& file) { return static_cast<int>(map(file)->getMapSize().height); }

    // The records of a layer, from the bottom of the piece up; positions in tiles.
    struct Record {
        int kind, type, zoom, boost, sound;
        float x, y;
    };
    std::vector<Record> records(const std::string& file, int layer) {
        const Key key{file, layer};
        auto it = parsed.find(key);
        if (it != parsed.end()) return it->second;
        ParsedLayer spawner;
        spawner.parseObstaclesFromTileMap(map(file), eng::Point(0, 0), layer, "");
        std::vector<Record> out;
        for (const SpawnObstacle* r : spawner.records())
            out.push_back({r->kind, r->type, r->zoom, r->boost, r->sound, r->x / kTile, r->y / kTile});
        spawner.reset();
        return parsed[key] = out;
    }

    // The least and the most metres at which a run meets each layer: the stages before it at their shortest
    // and longest pieces; a looped stage at `loopMetres`.
    std::map<Key, std::pair<float, float>> metres(float loopMetres) {
        std::map<Key, std::pair<float, float>> m;
        for (const Script& s : scripts()) {
            float fewest = 0, most = 0;
            for (size_t i = 0; i < s.stages.size(); ++i) {
                int shortest = 1000, longest = 0;
                for (const Key& k : s.stages[i]) {
                    shortest = std::min(shortest, rowsOf(k.first));
                    longest = std::max(longest, rowsOf(k.first));
                    auto [entry, fresh] = m.try_emplace(k, fewest, 0.f);
                    entry->second.first = std::min(entry->second.first, fewest);
                    const bool looped = s.loop > 0 && static_cast<int>(i) >= s.loop;
                    entry->second.second =
                        std::max(entry->second.second, looped ? loopMetres : most + rowsOf(k.first) * kMetresPerTile);
                }
                // A run without a head start skips the bridge start and begins on stage 1.
                if (i > 0) fewest += shortest * kMetresPerTile;
                most += longest * kMetresPerTile;
            }
        }
        return m;
    }

private:
    std::map<std::string, eng::TileMapNode*> maps;
    std::map<Key, std::vector<Record>> parsed;
};
