#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// The two folders the host sets: the read-only resources and the writable data folder.
class Files {
public:
    static Files* get();

    void setResourceRoot(const std::string& dir) { resourceRoot = dir; }
    const std::string& getResourceRoot() const { return resourceRoot; }
    void setWritableRoot(const std::string& dir) { writableRoot = dir; }
    const std::string& writablePath() const { return writableRoot; }

    // The resource folder joined with the name; absolute names stay as they are.
    std::string fullPath(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The whole file, not zero-terminated; empty and a warning when it cannot be read.
    std::vector<uint8_t> readAll(const std::string& name) const;

private:
    std::string resourceRoot;
    std::string writableRoot;
};

} // namespace eng
