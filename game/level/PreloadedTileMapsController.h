#pragma once
#include <string>

// The pool of loaded river maps, one list of maps per file.
class PreloadedTileMapsController {
public:
    static PreloadedTileMapsController* I();
    PreloadedTileMapsController();
    ~PreloadedTileMapsController();

    // Makes sure a free map of the file is loaded.
    void preload(const std::string& file);
    void unloadAllTileMaps();

private:
    static PreloadedTileMapsController* instance;
};
