#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/level/TileMapDef.h"

// One named stage of a level script and the candidates it draws from.
class TileMapDefContainer {
public:
    explicit TileMapDefContainer(const std::string& name);

    // Takes ownership; a null candidate is ignored.
    void addTileMapDef(TileMapDef* def);
    // Null when the stage has no candidates.
    TileMapDef* getRandomTileMap();
    void preload();
    void debug_check_if_alright2();

    const std::string& getName() const { return name; }
    int getNumTileMapDefs() const { return static_cast<int>(tileMapDefs.size()); }
    const TileMapDef* getTileMapDef(int i) const;

private:
    std::vector<std::unique_ptr<TileMapDef>> tileMapDefs;
    std::string name;

    // Shared by every stage of every script and never reset, so a new script does not start afresh.
    static int lastRandomPick;
};
