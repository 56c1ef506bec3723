#include "game/level/UnloadLoadTextureSheetController.h"

#include "game/level/TileMapController.h"

void UnloadLoadTextureSheetController::request_unload() {
    unloaded = true;
    TileMapController::I()->reset();
}
