/*
 * Keeps parsed maps by full path and hands out shared pointers to them. A load compares file
 * stamps, parses on a mismatch and then trims the entries nobody else holds, oldest request first.
 */
#include "runtime/engine/TmxMapCache.h"

#include <algorithm>
#include <vector>

#include "runtime/engine/Files.h"
#include "runtime/engine/TmxParser.h"

namespace eng {

TmxMapCache* TmxMapCache::get() {
    static TmxMapCache cache;
    return &cache;
}

std::shared_ptr<const TmxMapData> TmxMapCache::load(const std::string& file, std::string* error) {
    const std::string path = Files::get()->fullPath(file);
    // Taken before parsing, so that a file changed during the read does not get its newer stamp
    // paired with older content.
    const FileStamp stamp = FileStamp::of(path);
    auto known = entries.find(path);
    if (known != entries.end() && known->second.stamp.same(stamp)) {
        known->second.asked = ++asks;
        return known->second.data;
    }
    auto data = std::make_shared<TmxMapData>();
    if (!TmxParser::parse(file, data.get(), error)) {
        // The old entry no longer matches the file; nodes that hold its data keep it alive.
        if (known != entries.end()) entries.erase(known);
        return nullptr;
    }
    if (stamp.present) {
        entries[path] = Entry{data, stamp, ++asks};
        letGoOfTheLongestUnasked();
    }
    return data;
}

// Only when a map was read: a map met anew costs its reading anyway, and a look over the few entries is less.
void TmxMapCache::letGoOfTheLongestUnasked() {
    std::vector<std::unordered_map<std::string, Entry>::iterator> unheld;
    // A count of 1 means only the cache holds the map. The one just read is also held by load's
    // local pointer, so it is not dropped here.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.data.use_count() == 1) unheld.push_back(it);
    if (unheld.size() <= kUnheldKept) return;
    const size_t drop = unheld.size() - kUnheldKept;
    // Moves the `drop` least recently asked to the front without a full sort; the early return
    // keeps `drop` at 1 or more. Erasing one entry leaves the other iterators valid.
    std::nth_element(unheld.begin(), unheld.begin() + static_cast<std::ptrdiff_t>(drop - 1), unheld.end(),
                     [](const auto& a, const auto& b) { return a->second.asked < b->second.asked; });
    for (size_t i = 0; i < drop; ++i) entries.erase(unheld[i]);
}

} // namespace eng
