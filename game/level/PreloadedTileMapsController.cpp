#include "game/level/PreloadedTileMapsController.h"

PreloadedTileMapsController* PreloadedTileMapsController::instance = nullptr;

PreloadedTileMapsController* PreloadedTileMapsController::I() {
    if (!instance) new PreloadedTileMapsController();
    return instance;
}

PreloadedTileMapsController::PreloadedTileMapsController() { instance = this; }

PreloadedTileMapsController::~PreloadedTileMapsController() {
    if (instance == this) instance = nullptr;
}

// Loading maps needs the engine's map loader; until the pool holds maps there is nothing to load or free.
void PreloadedTileMapsController::preload(const std::string&) {}

void PreloadedTileMapsController::unloadAllTileMaps() {}
