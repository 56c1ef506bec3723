#pragma once
#include <string>

namespace eng {
class TileMapNode;
}

// One loaded map of a river file, kept for reuse while it is off the screen.
class PreloadedTileMap {
public:
    // Loads the file with the current season's tiles; a failed load leaves the entry without a map.
    explicit PreloadedTileMap(const std::string& file);
    ~PreloadedTileMap();
    PreloadedTileMap(const PreloadedTileMap&) = delete;
    PreloadedTileMap& operator=(const PreloadedTileMap&) = delete;

    // Null when the load failed.
    eng::TileMapNode* getTileMap() const { return tiledMap; }
    const std::string& getFileName() const { return fileName; }
    void ntf_isInUse() { inUse = true; }
    void ntf_isNotInUse() { inUse = false; }
    bool isInUse() const { return inUse; }
    void writeDbg() const;

    // The tileset the season's tile images are drawn from.
    static std::string getTilesetName();

private:
    std::string fileName;
    eng::TileMapNode* tiledMap = nullptr;
    bool inUse = false;
};
