#pragma once
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>

#include "runtime/engine/TmxMapData.h"

namespace eng {

// What each map file said, read once: every game loads its river's pieces again, and reading a piece's
// XML costs about a millisecond a map. A file changed on disk since is read again.
class TmxMapCache {
public:
    static TmxMapCache* get();

    // Null, with the reason in `error`, when the file or a tileset file it names is missing or malformed.
    std::shared_ptr<const TmxMapData> load(const std::string& file, std::string* error);
    void clear() { entries.clear(); }

private:
    struct Entry {
        std::shared_ptr<const TmxMapData> data;
        long long size;
        timespec modified;
    };
    std::unordered_map<std::string, Entry> entries;
};

} // namespace eng
