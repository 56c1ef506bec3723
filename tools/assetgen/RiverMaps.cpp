#include "tools/assetgen/RiverMaps.h"

#include "tools/assetgen/TestRiverMaps.h"

bool RiverMaps::generate(const std::string& outDir) { return TestRiverMaps::generate(outDir); }
