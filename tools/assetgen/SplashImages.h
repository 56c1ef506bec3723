#pragma once
#include <string>

// The full-screen images the launch shows first, the application icon, the quit dialog and the purchase banners.
class SplashImages {
public:
    static bool generate(const std::string& outDir, const std::string& fontDir);
};
