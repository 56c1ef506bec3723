#pragma once
#include <string>
#include <unordered_map>

#include "runtime/engine/FileStamp.h"
#include "runtime/engine/TileMapTileset.h"

namespace eng {

// What each external tileset file said, read once: the river's maps all name the same tileset, and reading it
// again with every map was about a seventh of each map's reading. A file changed on disk since is read again;
// one that did not read without a fault is never kept.
class TmxTilesetCache {
public:
    static TmxTilesetCache* get();

    // The tileset a file (by its full path) held when it was kept, while its stamp is the same; null otherwise.
    // Its first id is that of the map it was read for.
    const TileMapTileset* find(const std::string& path, const FileStamp& stamp) const;
    void keep(const std::string& path, const FileStamp& stamp, const TileMapTileset& tileset);
    void clear() { entries.clear(); }

private:
    struct Entry {
        FileStamp stamp;
        TileMapTileset tileset;
    };
    std::unordered_map<std::string, Entry> entries;
};

} // namespace eng
