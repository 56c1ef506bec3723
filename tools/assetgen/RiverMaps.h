#pragma once
#include <map>
#include <set>
#include <string>

// The river pieces' tile maps, one per file of the piece catalogue, with their tileset and its season images.
// Each map carries the bank marks of its tile layer and the object layers that the level scripts draw
// from it: stars, obstacles, pickups and a few triggers in the water, and the chaser's, the head start's
// and the tutorial's points in the pieces made for them.
class RiverMaps {
public:
    static bool generate(const std::string& outDir);

    // Every file of the catalogue with the object-layer numbers the scripts use it with; at least layer 1.
    static std::map<std::string, std::set<int>> objectLayersByFile();
};
