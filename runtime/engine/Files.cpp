#include "runtime/engine/Files.h"

#include <fstream>
#include <sys/stat.h>

#include "runtime/engine/EngineLog.h"

namespace eng {

Files* Files::get() {
    static Files files;
    return &files;
}

std::string Files::fullPath(const std::string& name) const {
    if (name.empty() || name[0] == '/' || resourceRoot.empty()) return name;
    return resourceRoot + "/" + name;
}

bool Files::exists(const std::string& name) const {
    struct stat st;
    return !name.empty() && stat(fullPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<uint8_t> Files::readAll(const std::string& name) const {
    const std::string path = fullPath(name);
    struct stat st;
    std::ifstream in(path, std::ios::binary);
    // Read whole at its size: byte by byte, a large atlas took milliseconds.
    if (!name.empty() && in && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        std::vector<uint8_t> data(static_cast<size_t>(st.st_size));
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // A file cut short meanwhile gives what it still holds.
        data.resize(static_cast<size_t>(in.gcount()));
        if (!in.bad()) return data;
    }
    EngineLog::warn("cannot read file \"" + path + "\"");
    return {};
}

} // namespace eng
