#pragma once
#include <string>

// Every sound and music file the game opens, as a short tone of its own.
class SoundFiles {
public:
    static bool generate(const std::string& outDir);
};
