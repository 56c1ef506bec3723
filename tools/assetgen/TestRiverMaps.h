#pragma once
#include <set>
#include <string>

#include "tools/assetgen/TileDataEncoder.h"

// The test river that the playthroughs play on: in every piece a lane of open water straight up from the
// fish's start, what the river brings to the right of it, and the encounters the playthroughs look for
// (the chaser's, the head start's, the tutorial's points, a line of stars, an orange star) at fixed places.
class TestRiverMaps {
public:
    static bool generate(const std::string& outDir);
    static std::string text(const std::string& file, const std::set<int>& layers, TileDataEncoder::Encoding encoding);
};
