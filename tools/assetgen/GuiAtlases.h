#pragma once
#include <string>

// The GUI atlases the menus load (a PNG and its sprite table) and the bitmap fonts whose pages lie in them.
class GuiAtlases {
public:
    static bool generate(const std::string& outDir, const std::string& fontDir);
};
