#pragma once
#include <set>
#include <string>

#include "tools/assetgen/TileDataEncoder.h"

// The shipped river's pieces: the tile maps of the piece catalogue, with their tileset and its season
// images, each object layer laid out for play by the layer designer.
class RiverMaps {
public:
    static bool generate(const std::string& outDir);
    static std::string text(const std::string& file, const std::set<int>& layers, TileDataEncoder::Encoding encoding);
};
