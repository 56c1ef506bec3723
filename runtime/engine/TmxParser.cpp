/*
 * Turns the XML of a map file into a TmxMapData, checking sizes and ids against fixed ranges.
 * parse() reads the map's own sizes first, then readContent() walks the elements in document order
 * and hands tilesets, layers and object groups to their readers, which lean on those sizes. An
 * external tileset is looked up in TmxTilesetCache before its file is opened. The helpers that can
 * fail return false or null with a reason in `error`, and the first failure ends the whole parse.
 */
#include "runtime/engine/TmxParser.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tinyxml.h>

#include "runtime/engine/FileStamp.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/TileDataDecoder.h"
#include "runtime/engine/TmxTilesetCache.h"
#include "runtime/engine/XmlReader.h"

namespace eng {

namespace {

// Limits each side so that it fits an int; the product of two sides can still reach 2^32, hence
// the separate limit on tiles.
const long long kMaxSide = 1 << 16;
const long long kMaxTiles = 1 << 20; // a million tiles: far beyond a river piece, short of exhausting memory
const long long kMaxTilePixels = 4096;
const long long kMaxGid = 0x0FFFFFFF; // the editor keeps the top four bits for flips
const uint32_t kFlipBits = 0xF0000000u;

// Keeps the slash so that a name can be appended directly: "maps/a.tmx" gives "maps/", and plain
// "a.tmx" gives an empty string.
std::string folderOf(const std::string& file) {
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// A leading slash marks a path that stands by itself. An empty name stays empty instead of turning
// into the bare folder.
std::string resolve(const std::string& folder, const std::string& name) {
    return name.empty() || name[0] == '/' ? name : folder + name;
}

// Absent attributes take the fallback; present ones must be whole numbers in range.
bool readInt(const TiXmlElement& e, const char* name, long long lowest, long long highest, long long fallback,
             long long* value, std::string* error) {
    const char* text = e.Attribute(name);
    // The fallback is not checked against the range: callers pass 0 with a lowest of 1 to tell an
    // absent size from a given one.
    if (!text) {
        *value = fallback;
        return true;
    }
    char* end = nullptr;
    // strtoll reports overflow through errno and does not reset it on success, so an old value
    // must be cleared first.
    errno = 0;
    *value = std::strtoll(text, &end, 10);
    // An empty attribute leaves end at text, and trailing characters as in "12px" leave it short
    // of the terminator; both are refused.
    if (end != text && *end == '\0' && errno == 0 && *value >= lowest && *value <= highest) return true;
    *error = std::string("bad ") + name + " \"" + text + "\" in <" + e.Value() + ">";
    return false;
}

// Narrows the result for int fields. The callers keep their limits within int, so the cast loses
// nothing; on failure *value is left untouched.
bool readInt(const TiXmlElement& e, const char* name, long long lowest, long long highest, long long fallback,
             int* value, std::string* error) {
    long long wide = 0;
    if (!readInt(e, name, lowest, highest, fallback, &wide, error)) return false;
    *value = static_cast<int>(wide);
    return true;
}

bool readNumber(const TiXmlElement& e, const char* name, double fallback, double* value, std::string* error) {
    const char* text = e.Attribute(name);
    if (!text) {
        *value = fallback;
        return true;
    }
    // Most numbers are plain decimals, read whole without the C library's locale; strtod takes the rest.
    const char* const last = text + std::strlen(text);
    // from_chars takes no leading space or plus sign and stops at the x of "0x10". Unless it used
    // up the whole text, strtod starts over from the beginning.
    const std::from_chars_result plain = std::from_chars(text, last, *value);
    if (plain.ec == std::errc() && plain.ptr == last && std::isfinite(*value)) return true;
    char* end = nullptr;
    *value = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", which no position or opacity can use, so the value must
    // be finite as well.
    if (end != text && *end == '\0' && std::isfinite(*value)) return true;
    *error = std::string("bad ") + name + " \"" + text + "\" in <" + e.Value() + ">";
    return false;
}

// A colour written as six hex digits ("ff00ff", also with a leading '#'); -1 when absent.
bool readColour(const TiXmlElement& e, const char* name, int* value, std::string* error) {
    const char* text = e.Attribute(name);
    *value = -1;
    if (!text) return true;
    const char* digits = text[0] == '#' ? text + 1 : text;
    unsigned rgb = 0;
    const std::from_chars_result r = std::from_chars(digits, digits + std::strlen(digits), rgb, 16);
    // For an unsigned value from_chars reads neither a sign nor a 0x prefix, so six characters
    // used means six hex digits: "#ff00ff" gives 0xff00ff, while "fff" is refused.
    if (r.ec == std::errc() && *r.ptr == '\0' && r.ptr - digits == 6) {
        *value = static_cast<int>(rgb);
        return true;
    }
    *error = std::string("bad ") + name + " \"" + text + "\" in <" + e.Value() + ">";
    return false;
}

// The shortest text that reads back as the same number.
std::string numberText(double value) {
    if (value == 0) value = 0; // no "-0"
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// Reads the element's first <properties> child; without one the result is empty. A later property
// is assigned over an earlier one of the same name.
TextProperties readProperties(const TiXmlElement& owner) {
    TextProperties properties;
    const TiXmlElement* list = owner.FirstChildElement("properties");
    for (const TiXmlElement* p = list ? list->FirstChildElement("property") : nullptr; p;
         p = p->NextSiblingElement("property")) {
        const char* name = p->Attribute("name");
        if (!name) continue;
        // Values that span lines are written as the element's text.
        const char* value = p->Attribute("value");
        if (!value) value = p->GetText();
        properties[name] = value ? value : "";
    }
    return properties;
}

// The root returned belongs to `doc`, so the caller's document must outlive every use of it.
// Well-formed XML with another root is refused too, such as a tileset file given as a map.
const TiXmlElement* readDocument(TiXmlDocument& doc, const std::vector<uint8_t>& bytes, const std::string& file,
                                 const char* rootName, std::string* error) {
    std::string reason;
    const TiXmlElement* root = XmlReader::parse(doc, bytes, &reason);
    if (root && std::strcmp(root->Value(), rootName) != 0)
        reason = std::string("no <") + rootName + "> element";
    else if (root)
        return root;
    *error = "\"" + file + "\": " + reason;
    return nullptr;
}

bool readFile(const std::string& file, std::vector<uint8_t>* bytes, std::string* error) {
    if (!Files::get()->exists(file)) {
        *error = "there is no file \"" + file + "\"";
        return false;
    }
    *bytes = Files::get()->readAll(file);
    return true;
}

// Serves both tilesets written inside a map and external files. `folder` is that of the file
// holding the element, because image paths are relative to it. firstGid is left to readTileset(),
// since it belongs to the map and not to the tileset.
bool readTilesetBody(const TiXmlElement& e, const std::string& folder, TileMapTileset* tileset, std::string* error) {
    const char* name = e.Attribute("name");
    tileset->name = name ? name : "";
    if (!readInt(e, "tilewidth", 1, kMaxTilePixels, 0, &tileset->tileWidth, error) ||
        !readInt(e, "tileheight", 1, kMaxTilePixels, 0, &tileset->tileHeight, error) ||
        !readInt(e, "spacing", 0, kMaxTilePixels, 0, &tileset->spacing, error) ||
        !readInt(e, "margin", 0, kMaxTilePixels, 0, &tileset->margin, error) ||
        !readInt(e, "columns", 0, kMaxSide, 0, &tileset->columns, error))
        return false;
    // A size that is present is at least 1 by now, so 0 means the attribute was absent.
    if (tileset->tileWidth == 0 || tileset->tileHeight == 0) {
        *error = "tileset \"" + tileset->name + "\" has no tile size";
        return false;
    }
    if (const TiXmlElement* image = e.FirstChildElement("image")) {
        const char* source = image->Attribute("source");
        tileset->image = resolve(folder, source ? source : "");
        if (!readInt(*image, "width", 0, kMaxSide, 0, &tileset->imageWidth, error) ||
            !readInt(*image, "height", 0, kMaxSide, 0, &tileset->imageHeight, error) ||
            !readColour(*image, "trans", &tileset->colourKey, error))
            return false;
    }
    if (const TiXmlElement* offset = e.FirstChildElement("tileoffset")) {
        if (!readInt(*offset, "x", -kMaxTilePixels, kMaxTilePixels, 0, &tileset->offsetX, error) ||
            !readInt(*offset, "y", -kMaxTilePixels, kMaxTilePixels, 0, &tileset->offsetY, error))
            return false;
    }
    for (const TiXmlElement* tile = e.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
        long long id = 0;
        // Without this the fallback would file the properties of a tile that has no id under tile
        // 0.
        if (!tile->Attribute("id")) continue;
        if (!readInt(*tile, "id", 0, kMaxGid, 0, &id, error)) return false;
        TextProperties properties = readProperties(*tile);
        // Only tiles with properties get an entry, keyed by the id as written, without firstGid
        // added.
        if (!properties.empty()) tileset->tileProperties[static_cast<uint32_t>(id)] = std::move(properties);
    }
    return true;
}

bool readTileset(const TiXmlElement& e, const std::string& mapFolder, TileMapTileset* tileset, std::string* error) {
    long long firstGid = 0;
    if (!readInt(e, "firstgid", 1, kMaxGid, 1, &firstGid, error)) return false;
    tileset->firstGid = static_cast<uint32_t>(firstGid);
    const char* source = e.Attribute("source");
    // With no source the tileset is written out in the map itself, and the cache plays no part.
    if (!source) return readTilesetBody(e, mapFolder, tileset, error);
    const std::string path = resolve(mapFolder, source);
    const std::string fullPath = Files::get()->fullPath(path);
    // Taken before the file is read: a file written meanwhile is read again next time.
    const FileStamp stamp = FileStamp::of(fullPath);
    if (const TileMapTileset* kept = TmxTilesetCache::get()->find(fullPath, stamp)) {
        *tileset = *kept;
        // The kept copy carries the first id of the map it was read for. If that was 1 and this
        // map says 257, leaving it would match gids to the wrong tiles.
        tileset->firstGid = static_cast<uint32_t>(firstGid);
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!readFile(path, &bytes, error)) return false;
    TiXmlDocument doc;
    const TiXmlElement* root = readDocument(doc, bytes, path, "tileset", error);
    // Images are placed relative to the tileset file's own folder, which may differ from the
    // map's.
    if (!root || !readTilesetBody(*root, folderOf(path), tileset, error)) return false;
    TmxTilesetCache::get()->keep(fullPath, stamp, *tileset);
    return true;
}

bool readLayer(const TiXmlElement& e, TmxMapData* map, std::string* error) {
    TmxMapData::Layer layer;
    const char* name = e.Attribute("name");
    layer.name = name ? name : "";
    int visible = 1;
    double opacity = 1;
    // Width and height fall back to the map's, so those must have been read already.
    if (!readInt(e, "width", 1, kMaxSide, map->width, &layer.width, error) ||
        !readInt(e, "height", 1, kMaxSide, map->height, &layer.height, error) ||
        !readInt(e, "visible", 0, 1, 1, &visible, error) || !readNumber(e, "opacity", 1, &opacity, error))
        return false;
    layer.visible = visible != 0;
    layer.opacity = static_cast<float>(std::clamp(opacity, 0.0, 1.0));
    // Multiplied as long long, since 65536 by 65536 does not fit an int. The limit is tested
    // before decode() runs; 1024 by 1024 is the largest square it lets through.
    const long long count = static_cast<long long>(layer.width) * layer.height;
    const TiXmlElement* data = e.FirstChildElement("data");
    // Set beforehand for the two cases in which decode() is not called: a layer over the limit and
    // one without a <data> element.
    std::string reason = count > kMaxTiles ? "too many tiles" : "no tile data";
    if (count <= kMaxTiles && data &&
        TileDataDecoder::decode(*data, static_cast<size_t>(count), &layer.gids, &reason)) {
        map->layers.push_back(std::move(layer));
        return true;
    }
    *error = "layer \"" + layer.name + "\": " + reason;
    return false;
}

// Starts from the custom properties and lays the element's attributes over them, so an attribute
// wins over a property of the same name. Then x, y and a tile object's gid are replaced by
// converted values, while the other attributes keep their text.
bool readObject(const TiXmlElement& object, double offsetX, double offsetY, double mapPixelHeight,
                TextProperties* attributes, std::string* error) {
    *attributes = readProperties(object);
    for (const TiXmlAttribute* a = object.FirstAttribute(); a; a = a->Next()) (*attributes)[a->Name()] = a->Value();
    double x = 0, y = 0, height = 0;
    long long gid = 0;
    // The gid may use all 32 bits here, because the flips sit in the top four.
    if (!readNumber(object, "x", 0, &x, error) || !readNumber(object, "y", 0, &y, error) ||
        !readNumber(object, "height", 0, &height, error) || !readInt(object, "gid", 0, UINT32_MAX, 0, &gid, error))
        return false;
    const bool tileObject = object.Attribute("gid") != nullptr;
    // Drops the flips: 2147483653, which is 0x80000005, is stored as "5".
    if (tileObject) (*attributes)["gid"] = std::to_string(static_cast<uint32_t>(gid) & ~kFlipBits);
    // The editor measures y down from the top and anchors tile objects at their bottom-left corner, other
    // objects at their top-left corner; the map's own convention is the bottom-left corner, y up.
    const double bottom = y + offsetY + (tileObject ? 0 : height);
    (*attributes)["x"] = numberText(x + offsetX);
    (*attributes)["y"] = numberText(mapPixelHeight - bottom);
    return true;
}

bool readObjectGroup(const TiXmlElement& e, TmxMapData* map, std::string* error) {
    const char* name = e.Attribute("name");
    double offsetX = 0, offsetY = 0;
    if (!readNumber(e, "offsetx", 0, &offsetX, error) || !readNumber(e, "offsety", 0, &offsetY, error)) return false;
    // The height from which y is turned over. With 10 rows of 32 pixels it is 320, so a plain
    // object at y 64 with height 32 gets 320 - (64 + 32) = 224, and a tile object at y 64 gets 320
    // - 64 = 256.
    const double mapPixelHeight = static_cast<double>(map->height) * map->tileHeight;
    std::vector<TextProperties> objects;
    for (const TiXmlElement* o = e.FirstChildElement("object"); o; o = o->NextSiblingElement("object")) {
        objects.emplace_back();
        if (!readObject(*o, offsetX, offsetY, mapPixelHeight, &objects.back(), error)) return false;
    }
    map->objectGroups.emplace_back(name ? name : "", std::move(objects));
    return true;
}

// Layers and object groups in document order; group layers only gather them.
bool readContent(const TiXmlElement& parent, const std::string& folder, TmxMapData* map, std::string* error) {
    // Elements of a kind not listed here are passed over without an error.
    for (const TiXmlElement* e = parent.FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string kind = e->Value();
        bool ok = true;
        if (kind == "tileset") {
            map->tilesets.emplace_back();
            ok = readTileset(*e, folder, &map->tilesets.back(), error);
        } else if (kind == "layer") {
            ok = readLayer(*e, map, error);
        } else if (kind == "objectgroup") {
            ok = readObjectGroup(*e, map, error);
        } else if (kind == "group") {
            // Writes to the same flat lists, so nested layers land where they stand in the
            // document. XmlReader's limit on nesting bounds the recursion.
            ok = readContent(*e, folder, map, error);
        }
        if (!ok) return false;
    }
    return true;
}

} // namespace

// The map is cleared first, so a file that is not there leaves it empty and not with old content.
bool TmxParser::parse(const std::string& file, TmxMapData* map, std::string* error) {
    *map = TmxMapData();
    std::vector<uint8_t> bytes;
    return readFile(file, &bytes, error) && parse(bytes, file, map, error);
}

// After a failure the map may hold what was read up to that point, so its content counts only when
// the result is true.
bool TmxParser::parse(const std::vector<uint8_t>& bytes, const std::string& file, TmxMapData* map,
                      std::string* error) {
    *map = TmxMapData();
    TiXmlDocument doc;
    const TiXmlElement* root = readDocument(doc, bytes, file, "map", error);
    if (!root) return false;
    const char* orientation = root->Attribute("orientation");
    // A map that names no orientation is taken as orthogonal.
    if (orientation && std::strcmp(orientation, "orthogonal") != 0) {
        *error = std::string(orientation) + " maps are not supported";
        return false;
    }
    int infinite = 0;
    if (!readInt(*root, "infinite", 0, 1, 0, &infinite, error) ||
        !readInt(*root, "width", 1, kMaxSide, 0, &map->width, error) ||
        !readInt(*root, "height", 1, kMaxSide, 0, &map->height, error) ||
        !readInt(*root, "tilewidth", 1, kMaxTilePixels, 0, &map->tileWidth, error) ||
        !readInt(*root, "tileheight", 1, kMaxTilePixels, 0, &map->tileHeight, error))
        return false;
    if (infinite) {
        *error = "infinite maps are not supported";
        return false;
    }
    // Catches absent sizes, which fell back to 0. This has to come before readContent(), where
    // layers take the map's size as their default and objects turn y over with it.
    if (map->width == 0 || map->height == 0 || map->tileWidth == 0 || map->tileHeight == 0) {
        *error = "the map has no size";
        return false;
    }
    map->folder = folderOf(file);
    if (!readContent(*root, map->folder, map, error)) return false;
    // Puts the tilesets in the ascending order TmxMapData promises, whatever the order in the
    // file; being stable, it leaves equal first ids in document order.
    std::stable_sort(map->tilesets.begin(), map->tilesets.end(),
                     [](const TileMapTileset& a, const TileMapTileset& b) { return a.firstGid < b.firstGid; });
    return true;
}

} // namespace eng
