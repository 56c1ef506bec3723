#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/engine/TmxMapData.h"

namespace eng {

// Reads the map editor's orthogonal map files (.tmx) and the external tilesets (.tsx) they name.
class TmxParser {
public:
    // False with the reason in `error` when a file is missing or malformed.
    static bool parse(const std::string& file, TmxMapData* map, std::string* error);
    // The bytes of a map file held in memory; `file` names it in messages and places the tilesets it names.
    static bool parse(const std::vector<uint8_t>& bytes, const std::string& file, TmxMapData* map,
                      std::string* error);
};

} // namespace eng
