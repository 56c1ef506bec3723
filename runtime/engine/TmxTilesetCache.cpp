/*
 * Keeps parsed tilesets by full path and returns one only while its stamp matches. find() points
 * into the cache, so copy the result before a later keep() or clear().
 */
#include "runtime/engine/TmxTilesetCache.h"

namespace eng {

TmxTilesetCache* TmxTilesetCache::get() {
    static TmxTilesetCache cache;
    return &cache;
}

const TileMapTileset* TmxTilesetCache::find(const std::string& path, const FileStamp& stamp) const {
    const auto known = entries.find(path);
    return known != entries.end() && known->second.stamp.same(stamp) ? &known->second.tileset : nullptr;
}

void TmxTilesetCache::keep(const std::string& path, const FileStamp& stamp, const TileMapTileset& tileset) {
    if (stamp.present) entries[path] = Entry{stamp, tileset};
}

} // namespace eng
