#pragma once
#include <string>

// The character, chaser and obstacle atlases in every variant the sheets open (type, season,
// HD and not), each frame a labelled rectangle of its size at its place in the sheet's table.
class RiverAtlases {
public:
    static bool generate(const std::string& outDir, const std::string& fontDir);
};
