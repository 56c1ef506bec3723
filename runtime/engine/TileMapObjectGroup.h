#pragma once
#include <string>
#include <utility>
#include <vector>

#include "runtime/engine/TextProperties.h"

namespace eng {

// A named layer of objects of a tile map. Each object is a set of text attributes; "x" and "y" are its
// bottom-left corner in pixels of the map file from the map's bottom-left, y up, and a tile object has its
// tile in "gid".
class TileMapObjectGroup {
public:
    TileMapObjectGroup(const std::string& groupName, std::vector<TextProperties> groupObjects)
        : name(groupName), objects(std::move(groupObjects)) {}

    const std::string& getName() const { return name; }
    const std::vector<TextProperties>& getObjects() const { return objects; }

private:
    std::string name;
    std::vector<TextProperties> objects;
};

} // namespace eng
