#pragma once
#include <map>
#include <string>

#include "game/core/Singleton.h"
#include "game/level/SeasonController.h"
#include "runtime/engine/Geometry.h"

namespace eng {
class Node;
class Sprite;
class SpriteBatch;
} // namespace eng

// The obstacle atlas: one texture in four batch nodes, one per drawing layer.
class TextureSheet_obstacles : public Singleton<TextureSheet_obstacles> {
public:
    enum SPRITE_SHEETS : int { SHEET_UNDER = 0, SHEET_SURFACE = 1, SHEET_ABOVE = 2, SHEET_SCREENSPACE = 3 };
    static const int kEmptyFrame = 128;

    TextureSheet_obstacles();
    // Drops every batch node and the texture.
    ~TextureSheet_obstacles();

    // Loads the layer's batch node into the parent at the layer's z; nothing when it is loaded.
    void createAndAttachSheet(SPRITE_SHEETS id, eng::Node* parent);
    // Null with a warning when the layer is not loaded.
    eng::SpriteBatch* getSheet(SPRITE_SHEETS id);
    eng::Sprite* createSprite(SPRITE_SHEETS id, int frame, int z);
    eng::Sprite* createSpriteDontAddToSheet(SPRITE_SHEETS id, int frame);
    // Scaled for the device at the time of the call; the bridge pieces trimmed to join.
    eng::Rect getRect(int frame) const;

    // Pixels of the HD atlas, origin top-left; (0, 0, 1, 1) outside the table.
    static eng::Rect getRectHD(int frame);
    // The atlas file for the current season.
    static std::string atlasFile(bool hd);
    // The atlas name before the HD suffix and the extension.
    static std::string getAtlasBaseName(SEASONS::SEASON season, bool advent);

private:
    eng::SpriteBatch* loaded(SPRITE_SHEETS id, const char* function) const;

    bool hd;
    std::map<SPRITE_SHEETS, eng::SpriteBatch*> sheets;
};
