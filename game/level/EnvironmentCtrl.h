#pragma once
#include <memory>
#include <string>
#include <utility>

#include "game/core/Singleton.h"
#include "game/level/EnvironmentCheckpointDef.h"

class TileMapDef;
class TileMapSplitup;

// The level front end: builds and preloads a checkpoint's script one step per call, and turns the script's
// candidates into the stream of (tile-map file, object layer) pieces the river lays out.
class EnvironmentCtrl : public Singleton<EnvironmentCtrl> {
public:
    EnvironmentCtrl();
    ~EnvironmentCtrl();

    // One step: clear, build, then one stage preloaded per call; answers the progress, 1 when done.
    float load_checkpoint(EnvironmentCheckpointDef::CHECKPOINT checkpoint, bool withHeadstart, bool reuseActiveMap,
                          std::pair<std::string, int>* activeMap);
    // ("", -1) when the script has nothing to draw.
    std::pair<std::string, int> getNextTileMap2();
    void startOver();
    std::string getCheckPointName(EnvironmentCheckpointDef::CHECKPOINT checkpoint);
    // Empties the river, the script and the map pool.
    static void unload_helper();
    static void hacky_unload_please_refactor() { unload_helper(); }
    void writeDbg() const;

private:
    // Takes the next candidate; false, with the warning, when there is none.
    bool takeNextCandidate(const char* error);
    void addReuseStage(const std::pair<std::string, int>& activeMap);

    TileMapDef* curTileMapDef = nullptr;
    int curPieceIdx = 0;
    int loadStage = 0;
    int preloadContainerIdx = 0;
    // The piece of the reused map belongs to no catalogue; it lives until the script is cleared.
    std::unique_ptr<TileMapSplitup> reuseSplitup;
};
