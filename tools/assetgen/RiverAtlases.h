#pragma once
#include <string>

// The character, chaser and obstacle atlases in every variant the sheets open (type, season, HD and not):
// each frame a picture of what the game shows with it, inside its rectangle of the sheet's table.
class RiverAtlases {
public:
    static bool generate(const std::string& outDir);
};
