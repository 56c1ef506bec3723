#include "game/level/PreloadedTileMapsController.h"

// Loading maps needs the engine's map loader; until the pool holds maps there is nothing to load or free.
void PreloadedTileMapsController::preload(const std::string&) {}

void PreloadedTileMapsController::unloadAllTileMaps() {}
