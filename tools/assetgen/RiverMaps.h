#pragma once
#include <string>

// The shipped river's pieces: the tile maps of the piece catalogue, with their tileset and its season images.
class RiverMaps {
public:
    static bool generate(const std::string& outDir);
};
