#pragma once
#include <map>
#include <set>
#include <string>

// The river pieces' tile maps, one per file of the piece catalogue, with their tileset and its season images.
// Each map carries the bank marks of its tile layer and the object layers that the level scripts draw
// from it, with a few stars in the water.
class RiverMaps {
public:
    static bool generate(const std::string& outDir);

    // Every file of the catalogue with the object-layer numbers the scripts use it with; at least layer 1.
    static std::map<std::string, std::set<int>> objectLayersByFile();
};
