#pragma once
#include <ctime>
#include <string>

namespace eng {

// A file's size and last change as the file system gives them: what a reader keeps beside what it read, to tell
// whether the file was written since.
struct FileStamp {
    bool present = false;
    long long size = 0;
    timespec modified{};

    // Of a path as the file system names it (not a resource name).
    static FileStamp of(const std::string& path);
    // Both present and alike: an absent file never matches, so what was read from it is read again.
    bool same(const FileStamp& other) const;
};

} // namespace eng
