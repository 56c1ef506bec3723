/*
 * Builds each catalogue file's map from one seeded course and its layers' designed spawns, handing
 * that layout to the shared writer.
 */
#include "tools/assetgen/RiverMaps.h"

#include "game/level/ObstaclesSpawnController.h"

#include "tools/assetgen/RiverCourse.h"
#include "tools/assetgen/RiverDraws.h"
#include "tools/assetgen/RiverLayerDesigner.h"
#include "tools/assetgen/RiverMapFile.h"

std::string RiverMaps::text(const std::string& file, const std::set<int>& layers, TileDataEncoder::Encoding encoding) {
    const uint32_t seed = RiverMapFile::seedOf(file);
    // The flag follows the seed: 9 gives true, 10 false.
    const RiverCourse course(RiverDraws::rowsOf(file), seed, seed % 3 == 0);
    RiverMapFile::Layers spawns;
    // Each layer is designed on the same course, without the other layers' spawns.
    for (int layer : layers) spawns[layer] = RiverLayerDesigner(file, layer, course).spawns();
    return RiverMapFile::text(course, spawns, encoding);
}

bool RiverMaps::generate(const std::string& outDir) {
    const bool ok = RiverMapFile::saveAll(outDir, text);
    delete ObstaclesSpawnController::I(); // the designer reads spawn ids through it
    return ok;
}
