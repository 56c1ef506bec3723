#pragma once
#include <string>

#include "runtime/engine/TmxMapData.h"

namespace eng {

// Reads the map editor's orthogonal map files (.tmx) and the external tilesets (.tsx) they name.
class TmxParser {
public:
    // False with the reason in `error` when a file is missing or malformed.
    static bool parse(const std::string& file, TmxMapData* map, std::string* error);
};

} // namespace eng
