/*
 * Switches the river's art between loaded and unloaded, with one flag that keeps either step from
 * running twice in a row. Unloading removes what is drawn first, then the sheets, then the
 * animations. An unload that keeps the atlases notes their file names, and the next load or full
 * unload works through that list and empties it.
 */
#include "game/level/UnloadLoadTextureSheetController.h"

#include <algorithm>

#include "game/core/Globals.h"
#include "game/level/AnimationController.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/ObstacleController.h"
#include "game/level/ObstaclesWarnings.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TileMapController.h"
#include "game/run/EntityController.h"
#include "game/run/TovikController.h"
#include "game/run/World.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/TextureCache.h"

namespace {
// The atlas files of the current character and season.
std::vector<std::string> atlasFiles() {
    const bool hd = Globals::I()->isHd();
    return {TextureSheet_tovik::atlasFile(hd), TextureSheet_obstacles::atlasFile(hd),
            TextureSheet_pelinora::atlasFile(hd)};
}
} // namespace

void UnloadLoadTextureSheetController::request_unload() {
    // Nothing is needed, so all kept atlases go, even if the sheets were unloaded earlier.
    letGoOfKeptAtlases({});
    unloadSheets();
}

void UnloadLoadTextureSheetController::request_unload_keeping_atlases() {
    // A second call leaves the list of kept atlases from the first one untouched for the next
    // load.
    if (unloaded) return;
    eng::TextureCache* cache = eng::TextureCache::get();
    std::vector<eng::Texture*> held;
    for (const std::string& file : atlasFiles()) {
        eng::Texture* texture = cache->find(file);
        if (!texture) continue;
        // This reference keeps the texture alive while the sheets are deleted. It is given up only
        // after the texture has been added to the cache again.
        texture->retain();
        held.push_back(texture);
    }
    unloadSheets();
    for (eng::Texture* texture : held) {
        cache->add(texture);
        keptAtlases.push_back(texture->sourceFile());
        texture->release();
    }
}

void UnloadLoadTextureSheetController::letGoOfKeptAtlases(const std::vector<std::string>& needed) {
    // With a and b kept and b and c needed, a is removed, b stays cached and c is left for the
    // load to fetch.
    for (const std::string& file : keptAtlases)
        if (std::find(needed.begin(), needed.end(), file) == needed.end()) eng::TextureCache::get()->remove(file);
    keptAtlases.clear();
}

// Whatever was drawn from the sheets goes before them; the animations hold their frames.
void UnloadLoadTextureSheetController::unloadSheets() {
    if (unloaded) return;
    // Set before anything is removed, so a nested request during the removal returns at once.
    unloaded = true;
    // Without a facade there is no fish to remove, and asking for one would build a fish.
    if (TovikController* tovik = TovikController::existing()) tovik->removeTovik();
    ObstacleController::I()->request_destroyAllObstacles();
    EntityController::I()->request_destroyAll();
    // Deleting null does nothing, so objects that were never built need no test.
    delete ObstaclesWarnings::existing();
    delete TextureSheet_tovik::existing();
    delete TextureSheet_obstacles::existing();
    delete TextureSheet_pelinora::existing();
    delete AnimationController::existing();
    TileMapController::I()->reset();
    EnvironmentCtrl::hacky_unload_please_refactor();
}

void UnloadLoadTextureSheetController::request_prefetch() {
    for (const std::string& file : atlasFiles()) eng::TextureCache::get()->prefetch(file);
}

void UnloadLoadTextureSheetController::request_load() {
    if (!unloaded) return;
    unloaded = false;
    letGoOfKeptAtlases(atlasFiles());
    eng::Node* world = World::I()->getTranslationNode();
    TextureSheet_tovik::I()->createAndAttachSheet(world);
    TextureSheet_obstacles* obstacles = TextureSheet_obstacles::I();
    for (auto sheet : {TextureSheet_obstacles::SHEET_UNDER, TextureSheet_obstacles::SHEET_SURFACE,
                       TextureSheet_obstacles::SHEET_ABOVE})
        obstacles->createAndAttachSheet(sheet, world);
    // This sheet hangs on the active layer instead of the translation node, so scrolling the world
    // does not carry it along.
    obstacles->createAndAttachSheet(TextureSheet_obstacles::SHEET_SCREENSPACE, Globals::I()->getActiveLayer());
    TextureSheet_pelinora::I()->createAndAttachSheet(world);
}
