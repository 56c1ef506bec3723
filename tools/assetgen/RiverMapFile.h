#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/TileDataEncoder.h"

class RiverCourse;

// One tile object of an object layer: a spawn id at a tile, rows counted from the top.
struct RiverSpawn {
    int row;
    int col;
    int id;
};

// The map file of one river piece, whatever is laid out in it: its course's tiles and one object group per
// layer, and the catalogue of the files and layers that the level scripts draw.
class RiverMapFile {
public:
    using Layers = std::map<int, std::vector<RiverSpawn>>;
    // The file's text for a catalogue file, its layer numbers and the encoding of its tile data.
    using Layout = std::function<std::string(const std::string& file, const std::set<int>& layers,
                                             TileDataEncoder::Encoding encoding)>;

    // A fixed number per file, so that every build draws the same rivers.
    static uint32_t seedOf(const std::string& file);

    static std::string text(const RiverCourse& course, const Layers& layers, TileDataEncoder::Encoding encoding);

    // Every file of the catalogue with the object-layer numbers the scripts use it with; at least layer 1.
    static std::map<std::string, std::set<int>> objectLayersByFile();

    // Writes every file of the catalogue as the layout makes it, the tile data's encodings taken in turn.
    static bool saveAll(const std::string& outDir, const Layout& layout);
};
