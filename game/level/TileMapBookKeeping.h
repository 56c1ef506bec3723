#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/level/TileMapDefContainer.h"

// The level script being played: its stages in order, the stage that yields next and the loop stage.
class TileMapBookKeeping : public Singleton<TileMapBookKeeping> {
public:
    TileMapBookKeeping();

    // Building, stage by stage: prepare, add candidates, archive; the loop point once between two stages.
    void prepareTileMapContainer(const std::string& name);
    // Takes ownership; a refused candidate is deleted.
    void addTileMapDef(TileMapDef* def);
    void archiveTileMapContainer();
    void setLoopBeginContainerIdxToCur();

    // Null when there is nothing to draw.
    TileMapDef* getNextTileMapDef();
    void startOver();
    void clear();

    int getNumTileMaps() const { return static_cast<int>(containers.size()); }
    const TileMapDefContainer* getTileMapContainer(int i) const;
    unsigned int getLoopBeginContainerIdx() const { return loopBeginContainerIdx; }
    float preloadTileMap(int i);
    void unloadAllTileMaps();
    void unloadUnusedTileMaps();
    void writeDbg() const {}

    // Debug harness: every stage preloaded; every map of every candidate loaded with the summer tiles
    // and its object layer queued at the spawner, so that a broken map warns before it is played.
    bool preloadAllTileMaps();
    void debug_check_if_alright1();

private:
    std::unique_ptr<TileMapDefContainer> preparedContainer;
    std::vector<std::unique_ptr<TileMapDefContainer>> containers;
    unsigned int curContainerIdx = 0;
    unsigned int loopBeginContainerIdx = 0;
};
