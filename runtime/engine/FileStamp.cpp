/*
 * Takes a file's size and modification time with stat and compares two such stamps exactly, down
 * to the nanosecond.
 */
#include "runtime/engine/FileStamp.h"

#include <sys/stat.h>

namespace eng {

FileStamp FileStamp::of(const std::string& path) {
    struct stat st {};
    FileStamp stamp;
    // Whatever made stat fail, present stays false.
    if (stat(path.c_str(), &st) != 0) return stamp;
    stamp.present = true;
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modified = st.st_mtim;
    return stamp;
}

bool FileStamp::same(const FileStamp& other) const {
    return present && other.present && size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

} // namespace eng
