#pragma once
#include <string>

// The full-screen images the launch shows first, and the application icon.
class SplashImages {
public:
    static bool generate(const std::string& outDir, const std::string& fontDir);
};
