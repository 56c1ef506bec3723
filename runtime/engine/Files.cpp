#include "runtime/engine/Files.h"

#include <fstream>
#include <iterator>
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
    std::ifstream in(path, std::ios::binary);
    if (!name.empty() && in) {
        std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.bad()) return data;
    }
    EngineLog::warn("cannot read file \"" + path + "\"");
    return {};
}

} // namespace eng
