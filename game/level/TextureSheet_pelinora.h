#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "runtime/engine/Geometry.h"

#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"

namespace eng {
class Node;
class Sprite;
class SpriteBatch;
} // namespace eng

// The chaser's atlas, by character type and season: sprites by frame index on one batch node.
class TextureSheet_pelinora : public Singleton<TextureSheet_pelinora> {
public:
    static const int kEmptyFrame = 19;

    TextureSheet_pelinora();
    // Drops the batch node and its texture.
    ~TextureSheet_pelinora();

    // Loads the atlas as a batch node in the parent at the sheet's z; once per load.
    void createAndAttachSheet(eng::Node* parent);
    bool isReady() const { return sheet != nullptr; }
    eng::SpriteBatch* getSheet() const { return sheet; }
    // Null before loading.
    eng::Sprite* createSprite(int frame, int z);
    eng::Sprite* createSpriteDontAddToSheet(int frame);
    eng::Rect getRect(int frame) const;

    // Pixels of the HD atlas, origin top-left; (0, 0, 1, 1) outside the table.
    static eng::Rect getRectHD(int frame);
    // The atlas file for the current character type and season.
    static std::string atlasFile(bool hd);
    // The atlas name before the HD suffix and the extension.
    static std::string getAtlasBaseName(TOVIKTYPE::TYPE type, SEASONS::SEASON season);

private:
    bool hd;
    eng::SpriteBatch* sheet = nullptr;
};
