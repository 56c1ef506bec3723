#pragma once
#include "game/core/Singleton.h"

// A debug hook of the river, stepped every frame of the run; it has nothing to do.
class TileMapTest : public Singleton<TileMapTest> {
public:
    void update() {}
};
