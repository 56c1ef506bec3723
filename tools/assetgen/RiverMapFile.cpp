/*
 * Writes river pieces as Tiled maps and finds out which object layers each map file needs. That
 * need is learned by running the game's checkpoint scripts against the shared tile map book and
 * reading back what they drew. Saving then asks the caller's layout function for each file's whole
 * text, handing it the layers and an encoding; the map text itself is composed here from a course
 * and its spawns.
 */
#include "tools/assetgen/RiverMapFile.h"

#include <sstream>

#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapDef.h"
#include "game/level/TileMapSplitup.h"
#include "tools/assetgen/RiverCourse.h"
#include "tools/assetgen/RiverTileset.h"
#include "tools/assetgen/XmlText.h"

namespace {

// The object counter belongs to the caller and runs on from layer to layer, which keeps the ids
// unique in the whole map.
void writeObjects(std::ostringstream& out, const std::vector<RiverSpawn>& spawns, int* nextObject) {
    const int px = RiverTileset::TilePixels;
    for (const RiverSpawn& s : spawns)
        // A tile object stands on its bottom-left corner, y counted down from the map's top.
        out << "  <object id=\"" << (*nextObject)++ << "\" gid=\"" << RiverTileset::FirstGid + RiverTileset::markerTile(s.id)
            << "\" x=\"" << s.col * px << "\" y=\"" << (s.row + 1) * px << "\" width=\"" << px << "\" height=\"" << px
            << "\"/>\n";
}

} // namespace

// The 32-bit FNV-1a hash, wrapping on overflow, so a file name gives the same seed on every run.
// The cast to an unsigned byte matters: where char is signed, a byte above 127 would otherwise be
// sign-extended and change the upper bits.
uint32_t RiverMapFile::seedOf(const std::string& file) {
    uint32_t hash = 2166136261u;
    for (char c : file) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

std::string RiverMapFile::text(const RiverCourse& course, const Layers& layers, TileDataEncoder::Encoding encoding) {
    const int height = static_cast<int>(course.rows().size());
    std::vector<uint32_t> gids = course.tiles();
    // In Tiled's format gid 0 means an empty cell, so the tile ids are shifted to the tileset's
    // first gid.
    for (uint32_t& id : gids) id += RiverTileset::FirstGid;
    const int width = RiverCourse::Width, px = RiverTileset::TilePixels;

    // The object groups are written first because the map's opening tag must state the next free
    // ids. The tile layer has id 1; two object layers take 2 and 3, and nextlayerid becomes 4.
    std::ostringstream groups;
    int nextObject = 1, id = 2;
    for (const auto& [layer, spawns] : layers) {
        groups << " <objectgroup id=\"" << id++ << "\" name=\"Object Layer " << layer << "\">\n";
        writeObjects(groups, spawns, &nextObject);
        groups << " </objectgroup>\n";
    }
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\""
        << width << "\" height=\"" << height << "\" tilewidth=\"" << px << "\" tileheight=\"" << px
        << "\" infinite=\"0\" nextlayerid=\"" << id << "\" nextobjectid=\"" << nextObject << "\">\n"
        << " <tileset firstgid=\"" << RiverTileset::FirstGid << "\" source=\"" << RiverTileset::File << "\"/>\n"
        << " <layer id=\"1\" name=\"Tile Layer 1\" width=\"" << width << "\" height=\"" << height << "\">\n"
        << "  <data " << TileDataEncoder::attributes(encoding) << ">" << TileDataEncoder::encode(gids, width, encoding)
        << "</data>\n </layer>\n"
        << groups.str();
    out << "</map>\n";
    return out.str();
}


std::map<std::string, std::set<int>> RiverMapFile::objectLayersByFile() {
    std::map<std::string, std::set<int>> layers;
    // Indexing alone creates an empty set, so a piece's file is listed even if no script draws it.
    for (int piece = EnvironmentDef::FIRST_PIECE; piece <= EnvironmentDef::LAST_PIECE; ++piece)
        layers
            [EnvironmentDef::I()->getTileMapSplitup(static_cast<EnvironmentDef::ENVIRONMENTPIECE>(piece))->getPiece(0)];
    TileMapBookKeeping* book = TileMapBookKeeping::I();
    for (int number = 0; number < EnvironmentCheckpointDef::NUM_CHECKPOINTS; ++number) {
        // Clearing first keeps the previous checkpoint's maps out of this one's count.
        book->clear();
        EnvironmentCheckpointDef::I()->createCheckpoint(static_cast<EnvironmentCheckpointDef::CHECKPOINT>(number),
                                                        true);
        for (int i = 0; i < book->getNumTileMaps(); ++i) {
            const TileMapDefContainer* stage = book->getTileMapContainer(i);
            for (int j = 0; j < stage->getNumTileMapDefs(); ++j) {
                const TileMapDef* candidate = stage->getTileMapDef(j);
                layers[candidate->getSplitup()->getPiece(0)].insert(candidate->getObjLayerIdx());
            }
        }
    }
    book->clear();
    for (auto& entry : layers)
        if (entry.second.empty()) entry.second.insert(1); // a spare piece no script draws
    return layers;
}

bool RiverMapFile::saveAll(const std::string& outDir, const Layout& layout) {
    bool ok = RiverTileset::generate(outDir);
    const TileDataEncoder::Encoding encodings[] = {TileDataEncoder::Csv, TileDataEncoder::Base64Zlib,
                                                   TileDataEncoder::Base64Gzip};
    // The map iterates in order of file name, so the encodings go round as CSV, zlib, gzip, CSV; a
    // new file shifts the encoding of those sorted after it.
    int index = 0;
    for (const auto& [file, layers] : objectLayersByFile())
        ok = XmlText::save(outDir + "/" + file, layout(file, layers, encodings[index++ % 3])) && ok;
    // False if the tileset or one of the files failed; saving stands before the && above, so one
    // failure doesn't stop the rest.
    return ok;
}
