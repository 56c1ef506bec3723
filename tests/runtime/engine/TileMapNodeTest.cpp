/*
 * Loads small tile maps and checks what comes out: grids, tile properties, objects, layers,
 * warnings, and what is read again after a change on disk. The maps are either fixture files under
 * kFixtures or text that the fixture's write puts into the test's folder. Tests of the node expect
 * a null map and a captured log line when loading fails, while tests of the parser and the cache
 * get an error string instead. The cache is reached through a static get() and shared between
 * tests, so the one that counts its maps clears it first.
 */
#include "runtime/engine/TileMapNode.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>
#include <gtest/gtest.h>

#include "runtime/engine/Files.h"
#include "runtime/engine/ReleasePool.h"
#include "runtime/engine/TileMapLayer.h"
#include "runtime/engine/TmxMapCache.h"
#include "runtime/engine/TmxParser.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::TextProperties;
using eng::TileMapNode;

const std::string kFixtures = TOVIK_FIXTURES_DIR "/tmx/";

// The grid every fixture holds, rows from the top; the 1 in the last row is flipped in the file.
const uint32_t kGrid[3][4] = {{1, 2, 3, 4}, {0, 4, 3, 2}, {1, 1, 0, 3}};

class TileMapNodeTest : public EngineFixture {
protected:
    // The empty last argument names no replacement tileset image, so a map loaded this way draws
    // with the images its own tilesets name.
    TileMapNode* load(const std::string& file, bool hd = false) { return TileMapNode::load(kFixtures + file, hd, ""); }

    // A map file written from text into the test's folder.
    std::string write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of its statement, which flushes and closes
        // the file before the path is handed back, so a caller may load it at once. Binary mode
        // keeps the bytes as given, with no newline translation.
        const std::string path = data.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(TileMapNodeTest, EveryEncodingAndTilesetKindGivesTheSameMap) {
    // One map saved in five ways: CSV, plain base64, zlib, gzip and one XML element per tile. Just
    // the first carries its tileset inside the map file, so both ways of finding a tileset are
    // covered too.
    const char* files[] = {"csv_embedded.tmx", "base64_plain_external.tmx", "base64_zlib_external.tmx",
                           "base64_gzip_external.tmx", "xml_tiles_external.tmx"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        // Made anew for each file, so that a warning is blamed on the file that caused it.
        LogCapture log;
        TileMapNode* map = load(file);
        ASSERT_NE(map, nullptr);
        // The text after << is evaluated only when the check fails, so texts()[0] is not touched
        // while the log is empty.
        EXPECT_TRUE(log.lines().empty()) << log.texts()[0];
        EXPECT_EQ(map->getMapSize(), eng::Size(4, 3));
        EXPECT_EQ(map->getTileSize(), eng::Size(8, 8));
        // The content size is the map size times the tile size: 4 * 8 = 32 wide and 3 * 8 = 24
        // high.
        EXPECT_EQ(map->getContentSize(), eng::Size(32, 24));
        eng::TileMapLayer* layer = map->getLayer("Tile Layer 1");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerSize(), eng::Size(4, 3));
        // The flipped cell has to compare equal to a plain 1, so getTileGid must give the id
        // without its flip bits. Row 0 is the top row.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(layer->getTileGid(column, row), kGrid[row][column]) << column << "," << row;
        // One step past each of the four edges. A cell outside the layer answers 0, just as an
        // empty cell does, so a caller cannot tell the two apart by the id.
        for (auto outside : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 3}})
            EXPECT_EQ(layer->getTileGid(outside.first, outside.second), 0u);
    }
}

TEST_F(TileMapNodeTest, TilePropertiesComeInKeyOrder) {
    for (const char* file : {"csv_embedded.tmx", "base64_zlib_external.tmx"}) {
        SCOPED_TRACE(file);
        TileMapNode* map = load(file);
        ASSERT_NE(map, nullptr);
        const TextProperties* second = map->getPropertiesOfGid(2);
        ASSERT_NE(second, nullptr);
        // Copied into a vector so that the comparison covers the order of iteration as well as the
        // contents. The pair's first part is const because that is the element type of a map.
        const std::vector<std::pair<const std::string, std::string>> ordered(second->begin(), second->end());
        const std::vector<std::pair<const std::string, std::string>> expected = {
            {"alpha", "first"}, {"border_left", "upper_left"}, {"zeta", "last"}};
        EXPECT_EQ(ordered, expected);
        const TextProperties* fourth = map->getPropertiesOfGid(4);
        ASSERT_NE(fourth, nullptr);
        EXPECT_EQ(*fourth, (TextProperties{{"border_right", ""}, {"note", "two\nlines"}}));
        // Ids without properties give null, not an empty set, so callers must check before use.
        // The last one is id 2 with its top bit set, a flip flag in TMX: the lookup does not strip
        // it, so callers must pass a plain id.
        for (uint32_t none : {0u, 1u, 3u, 5u, 0x80000002u}) EXPECT_EQ(map->getPropertiesOfGid(none), nullptr) << none;
    }
}

TEST_F(TileMapNodeTest, ObjectsAreAtTheirBottomLeftCornerFromTheMapsBottomLeftYUp) {
    // HD doubles the tile size from 8 to 16 but leaves object coordinates alone: every position
    // below holds for both passes.
    for (bool hd : {false, true}) {
        SCOPED_TRACE(hd);
        TileMapNode* map = load("csv_embedded.tmx", hd);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getTileSize(), hd ? eng::Size(16, 16) : eng::Size(8, 8));
        const eng::TileMapObjectGroup* group = map->getObjectGroup("Object Layer 1");
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->getObjects().size(), 3u);
        // Objects are read by index, so the group must keep them in the order expected here. Their
        // fields are all text, numbers included.
        const TextProperties& tile = group->getObjects()[0];
        EXPECT_EQ(tile.at("gid"), "2");
        EXPECT_EQ(tile.at("x"), "8");
        EXPECT_EQ(tile.at("y"), "8"); // anchored at its bottom edge, 16 down from the top of a 24 high map
        EXPECT_EQ(tile.at("id"), "1");
        const TextProperties& area = group->getObjects()[1];
        // An object that is no tile has no "gid" key at all, which is how a reader tells an area
        // from a tile.
        EXPECT_EQ(area.count("gid"), 0u);
        EXPECT_EQ(area.at("x"), "4.5");
        // TMX measures down from the top, so the height is taken off too: 24 - 8 = 16.
        EXPECT_EQ(area.at("y"), "16"); // its top is 2 down, its bottom 8 down
        EXPECT_EQ(area.at("name"), "zone");
        const TextProperties& flipped = group->getObjects()[2];
        // The id is plain text "3", with no flip bits left in the number.
        EXPECT_EQ(flipped.at("gid"), "3");
        EXPECT_EQ(flipped.at("y"), "0");

        const eng::TileMapObjectGroup* offset = map->getObjectGroup("Object Layer 7");
        ASSERT_NE(offset, nullptr);
        ASSERT_EQ(offset->getObjects().size(), 1u);
        const TextProperties& spawn = offset->getObjects()[0];
        EXPECT_EQ(spawn.at("x"), "18"); // the group's offset moves it; its own "x" property does not
        EXPECT_EQ(spawn.at("y"), "20");
        // The object's custom properties share one map with its built-in fields, which is why a
        // property called "x" could clash with the position checked above.
        EXPECT_EQ(spawn.at("spawn"), "11");
        // A name that is not in the map gives null, and object groups and tile layers are looked
        // up separately: the name of a group finds no layer.
        EXPECT_EQ(map->getObjectGroup("Object Layer 2"), nullptr);
        EXPECT_EQ(map->getLayer("Object Layer 1"), nullptr);
    }
}

TEST_F(TileMapNodeTest, LayersKeepTheirNameSizeAndVisibility) {
    TileMapNode* map = load("csv_embedded.tmx");
    ASSERT_NE(map, nullptr);
    eng::TileMapLayer* decor = map->getLayer("Decor");
    ASSERT_NE(decor, nullptr);
    EXPECT_FALSE(decor->isVisible());
    EXPECT_EQ(decor->getOpacity(), 128);
    // Hiding a layer affects drawing alone; its tiles can still be asked for.
    EXPECT_EQ(decor->getTileGid(3, 2), 4u);
    EXPECT_TRUE(map->getLayer("Tile Layer 1")->isVisible());
    // Names are matched with their case.
    EXPECT_EQ(map->getLayer("tile layer 1"), nullptr);
}

TEST_F(TileMapNodeTest, ALoadedMapCanLeaveTheTreeAndComeBack) {
    eng::Node* world = eng::Node::create();
    // create() leaves the node to the release pool, so without this reference the drain below
    // would destroy it.
    world->retain();
    TileMapNode* map = load("csv_embedded.tmx");
    ASSERT_NE(map, nullptr);
    // Must come before the drain: the pool holds the reference load made, and dropping it would
    // otherwise delete the map.
    map->retain();
    eng::ReleasePool::get()->drain();
    // Just the reference taken above is left, so neither the load nor the pool still holds the
    // map.
    EXPECT_EQ(map->refCount(), 1);
    EXPECT_EQ(map->getParent(), nullptr);
    map->setPosition(0, 3000);
    world->addChild(map, 0);
    EXPECT_EQ(map->getParent(), world);
    // With false the node is detached without cleanup, so it can be added again. The count of 1
    // afterwards shows that the parent gave back the reference it took.
    map->removeFromParentAndCleanup(false);
    EXPECT_EQ(map->getParent(), nullptr);
    EXPECT_EQ(map->refCount(), 1);
    world->addChild(map, 0);
    EXPECT_EQ(map->getParent(), world);
    EXPECT_EQ(map->getPosition(), eng::Point(0, 3000));
    // Column 3 of the top row, a 4 in kGrid: the tiles outlive the trip out of the tree.
    EXPECT_EQ(map->getLayer("Tile Layer 1")->getTileGid(3, 0), 4u);
    EXPECT_NE(map->getObjectGroup("Object Layer 1"), nullptr);
    // The world still holds the map as its child, so this does not destroy it; releasing the world
    // then lets both go.
    map->release();
    world->release();
}

TEST_F(TileMapNodeTest, MissingOrMalformedFilesGiveAWarningAndNoMap) {
    // An opened <map> of 2 by 1 tiles that is left unclosed. Cases add their own contents, and
    // those meant to be well-formed also add the closing tag.
    const std::string head = "<?xml version=\"1.0\"?>\n<map orientation=\"orthogonal\" width=\"2\" height=\"1\" "
                             "tilewidth=\"8\" tileheight=\"8\">";
    const std::string tileset = "<tileset firstgid=\"1\" tilewidth=\"8\" tileheight=\"8\"/>";
    // Wraps tile data in a layer that needs exactly two ids, and closes the map, so that the data
    // is the one thing wrong with the file.
    auto layer = [&](const std::string& data) {
        return head + tileset + "<layer name=\"L\" width=\"2\" height=\"1\">" + data + "</layer></map>";
    };
    // Each text is broken in one way, and reason is a part of the warning it must give. Some sit
    // right at a limit: 65536 * 65536 is 2^32, which would wrap to 0 in 32 bits, and the CSV entry
    // 4294967296 is one more than a 32-bit id can hold. Twelve base64 characters make 9 bytes, two
    // 4-byte ids and one byte over.
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not an XML document"},
        {"no-xml", "river", "not an XML document"},
        {"truncated", head + tileset + "<layer name=\"L\"", "not an XML document"},
        {"other-root", "<tileset/>", "no <map> element"},
        {"isometric", "<map orientation=\"isometric\" width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>",
         "isometric maps are not supported"},
        {"infinite", "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\" infinite=\"1\"/>",
         "infinite maps are not supported"},
        {"no-size", "<map orientation=\"orthogonal\" tilewidth=\"8\" tileheight=\"8\"/>", "the map has no size"},
        {"bad-number", "<map width=\"2x\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "bad width \"2x\""},
        {"huge", "<map width=\"100000\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"/>", "bad width \"100000\""},
        {"too-many-tiles",
         "<map width=\"65536\" height=\"65536\" tilewidth=\"8\" tileheight=\"8\"><layer name=\"L\">"
         "<data encoding=\"csv\">1</data></layer></map>",
         "too many tiles"},
        {"tileset-without-tile-size", head + "<tileset firstgid=\"1\"/></map>", "has no tile size"},
        {"missing-tsx", head + "<tileset firstgid=\"1\" source=\"nowhere.tsx\"/></map>", "there is no file"},
        {"layer-without-data", layer(""), "no tile data"},
        {"csv-short", layer("<data encoding=\"csv\">1</data>"), "holds 1 tiles, the layer 2"},
        {"csv-long", layer("<data encoding=\"csv\">1,1,1</data>"), "holds 3 tiles, the layer 2"},
        {"csv-letter", layer("<data encoding=\"csv\">1,a</data>"), "not CSV"},
        {"csv-empty-entry", layer("<data encoding=\"csv\">1,,1</data>"), "not CSV"},
        {"csv-overflow", layer("<data encoding=\"csv\">1,4294967296</data>"), "not CSV"},
        {"base64-bad-character", layer("<data encoding=\"base64\">AQAA*AAA</data>"), "not base64"},
        {"base64-short", layer("<data encoding=\"base64\">AQAAAA==</data>"), "holds 1 tiles, the layer 2"},
        {"base64-part-of-a-tile", layer("<data encoding=\"base64\">AQAAAAEAAAAB</data>"),
         "not a whole number of tiles"},
        {"zlib-corrupt", layer("<data encoding=\"base64\" compression=\"zlib\">eNpjZGBgYAJiZiBmYYAA</data>"),
         "no zlib stream"},
        {"gzip-not-gzip", layer("<data encoding=\"base64\" compression=\"gzip\">AQAAAAEAAAA=</data>"),
         "no gzip stream"},
        {"zstd", layer("<data encoding=\"base64\" compression=\"zstd\">AQAAAAEAAAA=</data>"),
         "compressed with zstd is not supported"},
        {"unknown-encoding", layer("<data encoding=\"hex\">0101</data>"), "encoded as hex is not supported"},
        {"bad-tile-element", layer("<data><tile gid=\"x\"/><tile/></data>"), "bad tile id \"x\""},
        {"chunks", layer("<data encoding=\"csv\"><chunk x=\"0\" y=\"0\" width=\"2\" height=\"1\">1,1</chunk></data>"),
         "infinite maps are not supported"},
        {"bad-object", head + "<objectgroup name=\"O\"><object x=\"left\" y=\"0\"/></objectgroup></map>",
         "bad x \"left\""},
        {"bad-colour-key",
         head + "<tileset firstgid=\"1\" tilewidth=\"8\" tileheight=\"8\"><image source=\"a.png\" trans=\"f0f\"/>"
                "</tileset></map>",
         "bad trans \"f0f\" in <image>"},
        {"bad-tile-offset",
         head + "<tileset firstgid=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileoffset x=\"left\"/></tileset></map>",
         "bad x \"left\" in <tileoffset>"},
        {"deep", head, "nested too deeply"}, // nested deeper than the parser's stack allows, below
    };
    // Reaches the "deep" case by its position, so that case must stay last in the table. None of
    // the groups is closed, yet the reason expected is the nesting, so the parser has to give up
    // on depth before it comes to the end of the text.
    for (int i = 0; i < 100000; ++i) cases[std::size(cases) - 1].text += "<group>";

    // An empty path and a path with nothing behind it are reported alike.
    std::vector<std::pair<std::string, std::string>> files = {{"", "there is no file"},
                                                              {data.file("no-such-map.tmx"), "there is no file"}};
    for (const Case& c : cases) files.emplace_back(write(std::string(c.name) + ".tmx", c.text), c.reason);
    // This tileset is left unclosed. It is not listed itself, since it is reached only through the
    // map that names it.
    write("bad.tsx", "<tileset name=\"x\" tilewidth=\"8\">");
    // The reason must name the tileset file as the broken one, while the warning as a whole still
    // begins with the map that was asked for.
    files.emplace_back(write("bad-tsx.tmx", head + "<tileset firstgid=\"1\" source=\"bad.tsx\"/></map>"),
                       "\"" + data.file("bad.tsx") + "\": not an XML document");
    for (const auto& [file, reason] : files) {
        SCOPED_TRACE(file);
        LogCapture log;
        // HD and a replacement tileset are asked for as well, and still a single warning comes: a
        // map that fails to parse must not add complaints about images.
        EXPECT_EQ(TileMapNode::load(file, true, "testmap_summer"), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].tag, "engine");
        const std::string& text = log.lines()[0].text;
        // A find result of 0 means that the warning starts with this text; the reason may stand
        // anywhere in it.
        EXPECT_EQ(text.find("cannot load the tile map \"" + file + "\""), 0u) << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
}

TEST_F(TileMapNodeTest, AMissingImageOnlyCostsTheDrawing) {
    // The layer gives no size of its own and still loads with one id, which fits the map's 1 by 1.
    const std::string text = "<map width=\"1\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"1\" "
                             "name=\"gone\" tilewidth=\"8\" tileheight=\"8\"><image source=\"gone.png\" width=\"8\" "
                             "height=\"8\"/><tile id=\"0\"><properties><property name=\"border_left\" value=\"\"/>"
                             "</properties></tile></tileset><layer name=\"L\"><data encoding=\"csv\">1</data></layer>"
                             "</map>";
    const std::string file = write("imageless.tmx", text);
    // Warnings are listed in the order they must be logged. With a replacement named, its image is
    // looked for beside the map first, and then the tileset's own image, so two missing files give
    // two warnings.
    struct Case {
        const char* tileset;
        std::vector<std::string> warnings;
    } cases[] = {
        {"", {"finds no image for its tileset \"gone\""}},
        {"testmap_winter",
         {"finds no tileset image \"" + data.file("testmap_winter.png") + "\" and draws its own",
          "finds no image for its tileset \"gone\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tileset);
        LogCapture log;
        TileMapNode* map = TileMapNode::load(file, false, c.tileset);
        ASSERT_NE(map, nullptr);
        // First id 1 plus local tile id 0 is gid 1. Its one property has an empty value but still
        // counts, so the result is not null.
        EXPECT_NE(map->getPropertiesOfGid(1), nullptr);
        // Has to stop the test on a mismatch, because the loop below indexes the log by the
        // position of the expected warning.
        ASSERT_EQ(log.lines().size(), c.warnings.size());
        for (size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(log.lines()[i].text.find(c.warnings[i]), std::string::npos) << log.lines()[i].text;
    }
}

TEST_F(TileMapNodeTest, ABinaryFileIsNoXmlDocumentRatherThanAnEmptyOne) {
    // A reason says what the bytes are, so that somebody with a compressed map or an image in its
    // place can tell what happened.
    const struct {
        const char* file;
        const char* reason;
    } cases[] = {
        {"gzipped.tmx", "not an XML document: the file is gzip-compressed"},
        {"quad_tiles.png", "not an XML document: the file holds binary data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        EXPECT_EQ(load(c.file), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.texts()[0].find(c.reason), std::string::npos) << log.texts()[0];
        // Guards against a binary file being taken for a document with nothing in it.
        EXPECT_EQ(log.texts()[0].find("empty"), std::string::npos) << log.texts()[0];
    }
}

TEST_F(TileMapNodeTest, TilesetFeaturesAreRead) {
    // A colourKey of -1 means that the image has none. A 24-bit colour such as 0xff00ff is never
    // negative, so the two cannot be confused.
    struct Case {
        const char* file;
        size_t tileset;
        int columns, imageWidth, imageHeight, colourKey, offsetX, offsetY;
    } cases[] = {
        {"no_image_size.tmx", 0, 0, 0, 0, -1, 0, 0}, // the image's size is the loader's to find
        {"colour_key.tmx", 0, 2, 32, 16, 0xff00ff, 0, 0},
        {"colour_key.tmx", 1, 2, 32, 16, -1, 0, 0},
        {"tile_offset.tmx", 0, 2, 32, 32, -1, 4, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.tileset));
        eng::TmxMapData map;
        std::string error;
        // Goes to the parser directly, since these values can be checked without a node or any
        // image being loaded.
        ASSERT_TRUE(eng::TmxParser::parse(kFixtures + c.file, &map, &error)) << error;
        ASSERT_LT(c.tileset, map.tilesets.size());
        const eng::TileMapTileset& t = map.tilesets[c.tileset];
        EXPECT_EQ(t.columns, c.columns);
        EXPECT_EQ(t.imageWidth, c.imageWidth);
        EXPECT_EQ(t.imageHeight, c.imageHeight);
        EXPECT_EQ(t.colourKey, c.colourKey);
        EXPECT_EQ(t.offsetX, c.offsetX);
        EXPECT_EQ(t.offsetY, c.offsetY);
    }
}

TEST_F(TileMapNodeTest, TheBytesOfAFileParseAsTheFileItself) {
    for (const char* file : {"csv_embedded.tmx", "base64_zlib_external.tmx", "colour_key.tmx"}) {
        SCOPED_TRACE(file);
        eng::TmxMapData fromFile, fromBytes;
        std::string error;
        ASSERT_TRUE(eng::TmxParser::parse(kFixtures + file, &fromFile, &error)) << error;
        // The name places the external tileset beside it; no file of that name need exist.
        const std::vector<uint8_t> bytes = eng::Files::get()->readAll(kFixtures + file);
        // The made-up name has the same folder as the real file, so relative paths resolve alike
        // and the image paths compared below can be equal.
        ASSERT_TRUE(eng::TmxParser::parse(bytes, kFixtures + "in-memory.tmx", &fromBytes, &error)) << error;
        // Sizes are asserted before each loop, because the loops index both maps by the counts of
        // the first.
        ASSERT_EQ(fromBytes.layers.size(), fromFile.layers.size());
        for (size_t i = 0; i < fromFile.layers.size(); ++i) EXPECT_EQ(fromBytes.layers[i].gids, fromFile.layers[i].gids);
        ASSERT_EQ(fromBytes.tilesets.size(), fromFile.tilesets.size());
        for (size_t i = 0; i < fromFile.tilesets.size(); ++i) {
            EXPECT_EQ(fromBytes.tilesets[i].image, fromFile.tilesets[i].image);
            EXPECT_EQ(fromBytes.tilesets[i].tileProperties, fromFile.tilesets[i].tileProperties);
        }
        EXPECT_EQ(fromBytes.objectGroups.size(), fromFile.objectGroups.size());
    }
    eng::TmxMapData map;
    std::string error;
    // A lone '<' is no document. The error must open with the name passed in, though no file was
    // opened under it.
    EXPECT_FALSE(eng::TmxParser::parse(std::vector<uint8_t>{'<'}, "nowhere.tmx", &map, &error));
    EXPECT_EQ(error.find("\"nowhere.tmx\": "), 0u) << error;
}

// The argument must hold exactly two comma-separated ids, as the map is 2 by 1. There is no
// tileset, so loading one of these touches no second file.
std::string oneRowMap(const std::string& tiles) {
    return "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><layer name=\"L\">"
           "<data encoding=\"csv\">" +
           tiles + "</data></layer></map>";
}

// The maps no node holds are kept only as many as the bound, the last asked for: the older ones' memory goes,
// a held one stays however long ago it was asked for, and every map still loads with what its file says.
TEST_F(TileMapNodeTest, TheMapsKeptBesidesThoseInUseAreTheLastAskedFor) {
    eng::TmxMapCache* cache = eng::TmxMapCache::get();
    // Maps left by earlier tests would count towards the bound and change which ones are let go.
    cache->clear();
    // Piece 0 is held, so kUnheldKept + 3 pieces are left to compete for the places, enough to
    // push some out.
    const size_t kMaps = eng::TmxMapCache::kUnheldKept + 4;
    std::vector<std::string> files;
    // Weak pointers watch whether a map is still in memory without keeping it there themselves.
    std::vector<std::weak_ptr<const eng::TmxMapData>> read;
    std::shared_ptr<const eng::TmxMapData> held;
    std::string error;
    for (size_t i = 0; i < kMaps; ++i) {
        files.push_back(write("piece" + std::to_string(i) + ".tmx", oneRowMap("1," + std::to_string(i + 1))));
        // This shared pointer ends with each pass, and from then on nobody but the cache holds the
        // map, apart from piece 0.
        std::shared_ptr<const eng::TmxMapData> data = cache->load(files.back(), &error);
        ASSERT_NE(data, nullptr) << error;
        if (i == 0) held = data;
        // The second is asked for again after the next three were read, which keeps it.
        if (i == 4) {
            // Equal pointers mean that the cached object came back and the file was not parsed
            // again. The order of last asking is now 0, 2, 3, 4, 1, so pieces 2 and 3 are the
            // oldest that nobody holds.
            ASSERT_EQ(cache->load(files[1], &error), read[1].lock());
        }
        read.push_back(data);
    }
    EXPECT_EQ(cache->load(files[0], &error), held) << "held by a node: kept";
    EXPECT_FALSE(read[1].expired()) << "asked for again: kept";
    EXPECT_TRUE(read[2].expired()) << "the longest unasked for: let go of";
    EXPECT_TRUE(read[3].expired());
    for (size_t i = 4; i < kMaps; ++i) EXPECT_FALSE(read[i].expired()) << i;
    // Comes after the checks on what expired, because these loads fill the cache anew and push
    // other maps out. Piece 3 was written as "1,4", so its second id must be 3 + 1 = 4, whether it
    // was kept or read again.
    for (size_t i = 0; i < kMaps; ++i) {
        std::shared_ptr<const eng::TmxMapData> data = cache->load(files[i], &error);
        ASSERT_NE(data, nullptr) << i << error;
        EXPECT_EQ(data->layers.at(0).gids.at(1), i + 1) << i;
    }
}

// A map is read once, but a file written anew is read again, and one gone is missed.
TEST_F(TileMapNodeTest, AMapFileChangedSinceItWasLoadedIsReadAgain) {
    const auto mapOf = [](const char* tiles) { return oneRowMap(tiles); };
    const std::string file = write("changing.tmx", mapOf("1,2"));
    // From the second pass on, the text differs in length from the one before ("3,14" is a
    // character longer than "1,2"), so a change shows in the file's size even if two writes get
    // the same timestamp. The last pass goes back to the first contents, which must not bring back
    // an old result.
    for (const auto& [tiles, second] : {std::pair<const char*, uint32_t>{"1,2", 2}, {"3,14", 14}, {"1,2", 2}}) {
        SCOPED_TRACE(tiles);
        write("changing.tmx", mapOf(tiles));
        TileMapNode* map = TileMapNode::load(file, false, "");
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getLayer("L")->getTileGid(1, 0), second);
    }
    // The map was loaded just before, so a cached copy must not answer for a file that is gone.
    std::remove(file.c_str());
    LogCapture log;
    EXPECT_EQ(TileMapNode::load(file, false, ""), nullptr);
    EXPECT_TRUE(log.contains("changing.tmx"));
}

// Maps name one tileset file between them: each gets what the file says when it is read, with its own first id,
// whether the file was read for another map before, written anew since, or is gone.
TEST_F(TileMapNodeTest, ATilesetFileChangedSinceAMapReadItIsReadAgain) {
    const auto tilesetOf = [](const std::string& kind) {
        return "<tileset name=\"t\" tilewidth=\"8\" tileheight=\"8\"><tile id=\"0\"><properties><property "
               "name=\"kind\" value=\"" + kind + "\"/></properties></tile></tileset>";
    };
    // Both maps name the same tileset file and differ only in the first id they give it, which
    // belongs to the map and not to the tileset.
    const auto mapOf = [](int firstGid) {
        return "<map width=\"2\" height=\"1\" tilewidth=\"8\" tileheight=\"8\"><tileset firstgid=\"" +
               std::to_string(firstGid) + "\" source=\"shared.tsx\"/><layer name=\"L\"><data encoding=\"csv\">1,2"
               "</data></layer></map>";
    };
    const std::string tileset = write("shared.tsx", tilesetOf("rock"));
    const std::string maps[] = {write("first.tmx", mapOf(1)), write("second.tmx", mapOf(5))};
    // The first two reads share an unchanged file under different first ids. Later the file is
    // rewritten and read first by map 0, then rewritten and read first by map 1, so neither map
    // may be left with what it saw earlier.
    const struct {
        const char* kind; // written into the tileset before the read (each of another size); null: as it is
        int map;
        uint32_t firstGid;
    } reads[] = {{nullptr, 0, 1}, {nullptr, 1, 5}, {"bank-edge", 0, 1}, {nullptr, 1, 5}, {"log-end", 1, 5}, {"rock", 0, 1}};
    std::string expected = "rock";
    for (const auto& read : reads) {
        // The assignment inside the call also records the new kind, so expected holds the last one
        // written through the passes where kind is null.
        if (read.kind) write("shared.tsx", tilesetOf(expected = read.kind));
        SCOPED_TRACE(expected + " in map " + std::to_string(read.map));
        eng::TmxMapData map;
        std::string error;
        ASSERT_TRUE(eng::TmxParser::parse(maps[read.map], &map, &error)) << error;
        ASSERT_EQ(map.tilesets.size(), 1u);
        EXPECT_EQ(map.tilesets[0].firstGid, read.firstGid);
        // Properties are keyed by the id within the tileset, so the key is 0 even when the first
        // id is 5.
        EXPECT_EQ(map.tilesets[0].tileProperties, (std::map<uint32_t, TextProperties>{{0, {{"kind", expected}}}}));
    }
    std::remove(tileset.c_str());
    eng::TmxMapData map;
    std::string error;
    // The map file itself is still there; the error is about the tileset it names, which must not
    // be answered from an earlier read.
    EXPECT_FALSE(eng::TmxParser::parse(maps[0], &map, &error));
    EXPECT_NE(error.find("there is no file"), std::string::npos) << error;
}

} // namespace
