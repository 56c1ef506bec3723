#pragma once
#include <map>
#include <memory>

#include "game/core/Singleton.h"
#include "game/level/TileMapSplitup.h"

// The catalogue of river pieces: every level script names its pieces by number and gets their
// splitups here. Each splitup is built on first request and shared from then on.
class EnvironmentDef : public Singleton<EnvironmentDef> {
public:
    // Only the numbers matter: the scripts are written in them.
    enum ENVIRONMENTPIECE : int { FIRST_PIECE = 0, LAST_PIECE = 120 };

    TileMapSplitup* getTileMapSplitup(ENVIRONMENTPIECE piece);

private:
    TileMapSplitup* createTileMapSplitup(ENVIRONMENTPIECE piece);

    std::map<int, std::unique_ptr<TileMapSplitup>> splitups;
};
