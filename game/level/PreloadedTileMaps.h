#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/level/PreloadedTileMap.h"

// The loaded maps of one river file.
class PreloadedTileMaps {
public:
    explicit PreloadedTileMaps(const std::string& file) : fileName(file) {}

    // The first free map, or a newly loaded one when every map is in use.
    PreloadedTileMap* getUnusedMap();
    void unloadUnused();
    void unloadAll() { maps.clear(); }
    bool containMaps() const { return !maps.empty(); }
    int getNumMaps() const { return static_cast<int>(maps.size()); }
    void writeDbg() const;

private:
    std::string fileName;
    std::vector<std::unique_ptr<PreloadedTileMap>> maps;
};

// Removes the first element that `removes` picks, pass after pass, until a pass picks none; after
// 1001 removing passes it gives up with a warning and leaves the rest.
template <class List, class Picks>
void removeInPasses(List& list, Picks removes, const std::string& className, const std::string& function) {
    const int kPasses = 1001;
    for (int pass = 0;; ++pass) {
        auto it = list.begin();
        while (it != list.end() && !removes(*it)) ++it;
        if (it == list.end()) return;
        if (pass == kPasses) {
            UtilityController::I()->writeWarning(className, function, "SOMETHING IS WRONG HERE!!!");
            return;
        }
        list.erase(it);
    }
}
