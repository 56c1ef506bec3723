#include "runtime/engine/TmxMapCache.h"

#include <sys/stat.h>

#include "runtime/engine/Files.h"
#include "runtime/engine/TmxParser.h"

namespace eng {

TmxMapCache* TmxMapCache::get() {
    static TmxMapCache cache;
    return &cache;
}

std::shared_ptr<const TmxMapData> TmxMapCache::load(const std::string& file, std::string* error) {
    const std::string path = Files::get()->fullPath(file);
    struct stat st {};
    const bool present = stat(path.c_str(), &st) == 0;
    auto known = entries.find(path);
    if (present && known != entries.end() && known->second.size == st.st_size &&
        known->second.modified.tv_sec == st.st_mtim.tv_sec && known->second.modified.tv_nsec == st.st_mtim.tv_nsec)
        return known->second.data;
    auto data = std::make_shared<TmxMapData>();
    if (!TmxParser::parse(file, data.get(), error)) {
        if (known != entries.end()) entries.erase(known);
        return nullptr;
    }
    if (present) entries[path] = Entry{data, static_cast<long long>(st.st_size), st.st_mtim};
    return data;
}

} // namespace eng
