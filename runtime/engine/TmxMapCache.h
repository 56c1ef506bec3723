#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/engine/FileStamp.h"
#include "runtime/engine/TmxMapData.h"

namespace eng {

// What each map file said, read once: every game loads its river's pieces again, and reading a piece's
// XML costs about a millisecond a map. A file changed on disk since is read again. Of the maps no map node
// holds, only the last asked for are kept: a piece met long ago is read again when it is met again. Each game
// walks the river from its start again, asking for the 40-odd pieces the game before reached (about 1.5 MB
// more than keeping 24): kept fewer, every later game read most of them again.
class TmxMapCache {
public:
    static const size_t kUnheldKept = 48;

    static TmxMapCache* get();

    // Null, with the reason in `error`, when the file or a tileset file it names is missing or malformed.
    std::shared_ptr<const TmxMapData> load(const std::string& file, std::string* error);
    void clear() { entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<const TmxMapData> data;
        FileStamp stamp;
        unsigned long long asked;
    };
    void letGoOfTheLongestUnasked();

    std::unordered_map<std::string, Entry> entries;
    unsigned long long asks = 0;
};

} // namespace eng
