#include "tools/assetgen/RiverMaps.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentDef.h"
#include "game/level/TileMapBookKeeping.h"
#include "game/level/TileMapDef.h"
#include "game/level/TileMapSplitup.h"
#include "tools/assetgen/RiverCourse.h"
#include "tools/assetgen/RiverTileset.h"
#include "tools/assetgen/TileDataEncoder.h"
#include "tools/assetgen/XmlText.h"

namespace {

const int kMinRows = 40;
const int kRowRange = 21; // pieces are 40 to 60 rows long: three to four screens

// A fixed number per file, so that every build draws the same rivers.
uint32_t hashOf(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

void writeStars(std::ostringstream& out, const RiverCourse& course, int layer, int* nextObject) {
    const int height = static_cast<int>(course.rows().size());
    const int count = 3 + layer % 3;
    for (int k = 0; k < count; ++k) {
        const int row = std::clamp(height * (k + 1) / (count + 1) + layer % 5 - 2, 1, height - 2);
        const int px = RiverTileset::TilePixels;
        // A tile object stands on its bottom-left corner, y counted down from the map's top.
        out << "  <object id=\"" << (*nextObject)++ << "\" gid=\"" << RiverTileset::FirstGid + RiverTileset::StarMarker
            << "\" x=\"" << course.waterColumn(row) * px << "\" y=\"" << (row + 1) * px << "\" width=\"" << px
            << "\" height=\"" << px << "\"/>\n";
    }
}

std::string mapText(const std::string& file, const std::set<int>& layers, TileDataEncoder::Encoding encoding) {
    const uint32_t hash = hashOf(file);
    const int height = kMinRows + static_cast<int>(hash % kRowRange);
    const RiverCourse course(height, hash, hash % 3 == 0);
    std::vector<uint32_t> gids = course.tiles();
    for (uint32_t& id : gids) id += RiverTileset::FirstGid;
    const int width = RiverCourse::Width, px = RiverTileset::TilePixels;

    std::ostringstream groups;
    int nextObject = 1, id = 2;
    for (int layer : layers) {
        groups << " <objectgroup id=\"" << id++ << "\" name=\"Object Layer " << layer << "\">\n";
        writeStars(groups, course, layer, &nextObject);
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

} // namespace

std::map<std::string, std::set<int>> RiverMaps::objectLayersByFile() {
    std::map<std::string, std::set<int>> layers;
    for (int piece = EnvironmentDef::FIRST_PIECE; piece <= EnvironmentDef::LAST_PIECE; ++piece)
        layers
            [EnvironmentDef::I()->getTileMapSplitup(static_cast<EnvironmentDef::ENVIRONMENTPIECE>(piece))->getPiece(0)];
    TileMapBookKeeping* book = TileMapBookKeeping::I();
    for (int number = 0; number < EnvironmentCheckpointDef::NUM_CHECKPOINTS; ++number) {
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

bool RiverMaps::generate(const std::string& outDir) {
    bool ok = RiverTileset::generate(outDir);
    const TileDataEncoder::Encoding encodings[] = {TileDataEncoder::Csv, TileDataEncoder::Base64Zlib,
                                                   TileDataEncoder::Base64Gzip};
    int index = 0;
    for (const auto& [file, layers] : objectLayersByFile())
        ok = XmlText::save(outDir + "/" + file, mapText(file, layers, encodings[index++ % 3])) && ok;
    return ok;
}
