/*
 * Cuts the chaser's sprites from a single atlas on one batch node. The character type and the
 * season at loading time choose the file, and a frame index then selects a row of the HD table,
 * scaled to the loaded resolution. createAndAttachSheet has to come before the sprite calls, and
 * isReady tells whether it has succeeded.
 */
#include "game/level/TextureSheet_pelinora.h"

#include "game/core/Globals.h"
#include "game/level/SheetBatch.h"
#include "runtime/engine/SpriteBatch.h"

namespace {
const int kZ = 7;

// x, y, width and height in HD pixels, with the frame index as row number. Rows 0 to 18 are
// filled, so kEmptyFrame, 19, is the first index outside; new rows at the end require moving it.
const float kRectsHD[][4] = {
    {892, 1291, 293, 386}, // 0
    {1153, 594, 293, 386}, // 1
    {0, 832, 293, 386}, // 2
    {1446, 914, 293, 386}, // 3
    {0, 238, 511, 594}, // 4
    {511, 0, 511, 594}, // 5
    {1022, 0, 511, 594}, // 6
    {385, 833, 384, 457}, // 7
    {1533, 0, 384, 457}, // 8
    {1533, 457, 384, 457}, // 9
    {769, 594, 384, 457}, // 10
    {897, 1678, 298, 370}, // 11
    {1739, 914, 298, 370}, // 12
    {1739, 1284, 298, 370}, // 13
    {298, 1290, 298, 370}, // 14
    {1185, 1300, 298, 370}, // 15
    {1483, 1654, 298, 370}, // 16
    {298, 1660, 298, 370}, // 17
    {0, 1307, 298, 370}, // 18
};
const int kRows = static_cast<int>(sizeof(kRectsHD) / sizeof(kRectsHD[0]));

// By character type, then season.
const char* const kAtlasNames[2][3] = {
    {"Atlas_pelinora_tovik_summer", "Atlas_pelinora_tovik_automn", "Atlas_pelinora_tovik_winter"},
    {"Atlas_pelinora_daror_summer", "Atlas_pelinora_daror_automn", "Atlas_pelinora_daror_winter"},
};

} // namespace

// One flag decides both the file and the scale in getRect, so rectangles keep matching the loaded
// image.
TextureSheet_pelinora::TextureSheet_pelinora() : hd(Globals::I()->isHd()) {}

TextureSheet_pelinora::~TextureSheet_pelinora() { SheetBatch::drop(sheet); }

void TextureSheet_pelinora::createAndAttachSheet(eng::Node* parent) {
    // A second load would leave the first batch node drawing beside the new one.
    if (sheet) return;
    // A failed load leaves the pointer null, so isReady stays false and a later call tries again.
    sheet = SheetBatch::load(atlasFile(hd), parent, kZ);
}

std::string TextureSheet_pelinora::atlasFile(bool hd) {
    const std::string base =
        getAtlasBaseName(TovikTypeController::I()->getType_cur(), SeasonController::I()->getSeason_cur());
    return SheetBatch::fileName(base, hd);
}

eng::Sprite* TextureSheet_pelinora::createSprite(int frame, int z) { return SheetBatch::createSprite(sheet, getRect(frame), z); }

eng::Sprite* TextureSheet_pelinora::createSpriteDontAddToSheet(int frame) {
    return SheetBatch::createLooseSprite(sheet, getRect(frame));
}

eng::Rect TextureSheet_pelinora::getRect(int frame) const { return SheetBatch::scaled(getRectHD(frame), hd ? 1.f : 0.5f); }

eng::Rect TextureSheet_pelinora::getRectHD(int frame) { return SheetBatch::row(kRectsHD, kRows, frame); }

std::string TextureSheet_pelinora::getAtlasBaseName(TOVIKTYPE::TYPE type, SEASONS::SEASON season) {
    // Keeps both indexes inside the 2 by 3 table. Type 1 with season 2 gives the daror winter
    // atlas; type 1 with season 3 gives the tovik summer one, so a bad season also drops the type.
    if (type < 0 || type > 1 || season < 0 || season > 2) return kAtlasNames[0][0];
    return kAtlasNames[type][season];
}
