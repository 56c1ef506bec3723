#pragma once
#include <string>

#include "game/core/Singleton.h"

// The pool of loaded river maps, one list of maps per file.
class PreloadedTileMapsController : public Singleton<PreloadedTileMapsController> {
public:
    // Makes sure a free map of the file is loaded.
    void preload(const std::string& file);
    void unloadAllTileMaps();

private:
};
