#pragma once
#include <string>

class TileMapSplitup;

// One candidate of a stage: a river piece and the object layer of its map that is spawned.
class TileMapDef {
public:
    // The splitup belongs to the piece catalogue.
    TileMapDef(TileMapSplitup* splitup, int objLayerIdx);

    int getObjLayerIdx() const { return objLayerIdx; }
    TileMapSplitup* getSplitup() const { return splitup; }
    bool doesPieceExist(int i) const;
    std::string getTileMap(int i) const;
    void preload();
    // Loads each file afresh, outside the pool, and queues its object layer at the spawner.
    void debug_check_if_alright3();
    void writeDbg() const;

private:
    TileMapSplitup* splitup;
    int objLayerIdx;
};
