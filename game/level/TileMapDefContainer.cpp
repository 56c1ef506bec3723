/*
 * Draws candidates at random for a stage and passes preloading and the debug check on to each of
 * them. An empty stage logs its name and yields null, so callers of the draw must test the result.
 */
#include "game/level/TileMapDefContainer.h"

#include "game/core/UtilityController.h"
#include "runtime/system/Random.h"

int TileMapDefContainer::lastRandomPick = -1;

TileMapDefContainer::TileMapDefContainer(const std::string& name) : name(name) {}

void TileMapDefContainer::addTileMapDef(TileMapDef* def) {
    if (def) tileMapDefs.emplace_back(def);
}

TileMapDef* TileMapDefContainer::getRandomTileMap() {
    if (tileMapDefs.empty()) {
        UtilityController::I()->writeWarning("TileMapDefContainer::", "getRandomTileMap",
                                             " CONTAINER IS EMPTY: " + name);
        return nullptr;
    }
    // With three candidates and a last pick of 2, a raw draw of 2 is raised to 3 and picks index
    // 0, while a raw draw of 5 reduces to 2 and repeats.
    unsigned int x = sys::Random::next32() % 100;
    // The raw draw is compared with the previous reduced pick, so a repeat is only made less likely.
    if (static_cast<int>(x) == lastRandomPick) ++x;
    x %= static_cast<unsigned int>(tileMapDefs.size());
    lastRandomPick = static_cast<int>(x);
    return tileMapDefs[x].get();
}

void TileMapDefContainer::preload() {
    for (const auto& def : tileMapDefs) def->preload();
}

void TileMapDefContainer::debug_check_if_alright2() {
    for (const auto& def : tileMapDefs) def->debug_check_if_alright3();
}

const TileMapDef* TileMapDefContainer::getTileMapDef(int i) const {
    if (i < 0 || i >= getNumTileMapDefs()) return nullptr;
    return tileMapDefs[i].get();
}
