/*
 * Supplies the player character's sprites from one atlas, chosen by character type when it is
 * loaded. createAndAttachSheet puts the batch node into its parent, and the sprite calls then cut
 * frames out of it by table row, scaled to the resolution fixed at construction. Unlike a sheet
 * with a fixed depth, this one can be moved in front of or behind its siblings during play through
 * reorderZ.
 */
#include "game/level/TextureSheet_tovik.h"

#include "game/core/Globals.h"
#include "game/level/SheetBatch.h"
#include "runtime/engine/SpriteBatch.h"

namespace {
// Depth at loading only; reorderZ may replace it later.
const int kZ = 4;

// x, y, width and height in HD pixels. The row number is the frame index, from 0 to 89, so rows
// must keep their places: animations that name frames by number would otherwise show other
// pictures. Sizes differ between rows, for example 141 by 318 for frame 3 and 64 by 64 for frame
// 5, so the size of one frame cannot be assumed for the next.
const float kRectsHD[][4] = {
    {94, 2002, 46, 46}, // 0
    {1899, 636, 46, 46}, // 1
    {1945, 640, 46, 46}, // 2
    {284, 666, 141, 318}, // 3
    {0, 0, 141, 318}, // 4
    {1974, 0, 64, 64}, // 5
    {1974, 64, 64, 64}, // 6
    {141, 0, 141, 318}, // 7
    {1846, 773, 141, 318}, // 8
    {1974, 128, 64, 64}, // 9
    {282, 0, 141, 318}, // 10
    {1974, 192, 64, 64}, // 11
    {1974, 256, 64, 64}, // 12
    {1974, 320, 64, 64}, // 13
    {423, 0, 141, 318}, // 14
    {564, 0, 141, 318}, // 15
    {705, 0, 141, 318}, // 16
    {846, 0, 141, 318}, // 17
    {987, 0, 141, 318}, // 18
    {1128, 0, 141, 318}, // 19
    {1269, 0, 141, 318}, // 20
    {1410, 0, 141, 318}, // 21
    {1551, 0, 141, 318}, // 22
    {1692, 0, 141, 318}, // 23
    {1833, 0, 141, 318}, // 24
    {0, 318, 141, 318}, // 25
    {141, 318, 141, 318}, // 26
    {282, 318, 141, 318}, // 27
    {423, 318, 141, 318}, // 28
    {564, 318, 141, 318}, // 29
    {1974, 384, 64, 64}, // 30
    {1974, 448, 64, 64}, // 31
    {1974, 512, 64, 64}, // 32
    {705, 318, 141, 318}, // 33
    {846, 318, 141, 318}, // 34
    {987, 318, 141, 318}, // 35
    {1128, 318, 141, 318}, // 36
    {1269, 318, 141, 318}, // 37
    {1410, 318, 141, 318}, // 38
    {1551, 318, 141, 318}, // 39
    {1692, 318, 141, 318}, // 40
    {1833, 318, 141, 318}, // 41
    {0, 636, 141, 318}, // 42
    {141, 636, 141, 318}, // 43
    {425, 636, 141, 318}, // 44
    {566, 636, 141, 318}, // 45
    {707, 636, 141, 318}, // 46
    {848, 636, 141, 318}, // 47
    {989, 636, 141, 318}, // 48
    {1130, 636, 141, 318}, // 49
    {1974, 576, 64, 64}, // 50
    {1835, 636, 64, 64}, // 51
    {1271, 636, 141, 318}, // 52
    {1412, 636, 141, 318}, // 53
    {1553, 636, 141, 318}, // 54
    {1694, 636, 141, 318}, // 55
    {0, 954, 141, 318}, // 56
    {425, 954, 141, 318}, // 57
    {709, 954, 141, 318}, // 58
    {850, 954, 141, 318}, // 59
    {991, 954, 141, 318}, // 60
    {1132, 954, 141, 318}, // 61
    {1273, 954, 141, 318}, // 62
    {1414, 954, 141, 318}, // 63
    {1555, 954, 141, 318}, // 64
    {1696, 954, 141, 318}, // 65
    {283, 984, 141, 318}, // 66
    {1837, 1091, 141, 318}, // 67
    {0, 1272, 141, 318}, // 68
    {424, 1272, 141, 318}, // 69
    {709, 1272, 141, 318}, // 70
    {850, 1272, 141, 318}, // 71
    {991, 1272, 141, 318}, // 72
    {1132, 1272, 141, 318}, // 73
    {142, 1019, 141, 318}, // 74
    {1273, 1272, 141, 318}, // 75
    {1414, 1272, 141, 318}, // 76
    {1555, 1272, 141, 318}, // 77
    {1696, 1272, 141, 318}, // 78
    {283, 1302, 141, 318}, // 79
    {141, 1337, 141, 318}, // 80
    {1837, 1409, 141, 318}, // 81
    {680, 1863, 166, 185}, // 82
    {706, 1590, 166, 185}, // 83
    {872, 1590, 166, 185}, // 84
    {1038, 1590, 166, 185}, // 85
    {565, 1543, 141, 318}, // 86
    {0, 1590, 141, 318}, // 87
    {424, 1590, 141, 318}, // 88
    {568, 1225, 141, 318}, // 89
};
// Follows the table's length, so a new row at the end becomes reachable without another change
// here.
const int kRows = static_cast<int>(sizeof(kRectsHD) / sizeof(kRectsHD[0]));

} // namespace

// Read once, because atlas file and rectangle scale must agree for as long as the sheet lives.
TextureSheet_tovik::TextureSheet_tovik() : hd(Globals::I()->isHd()) {}

TextureSheet_tovik::~TextureSheet_tovik() { SheetBatch::drop(sheet); }

void TextureSheet_tovik::createAndAttachSheet(eng::Node* parent) {
    // A second load would leave the first batch node drawing beside the new one.
    if (sheet) return;
    // The character type is read during this call. Changing the type afterwards does not swap the
    // image, since the guard above turns later calls away.
    sheet = SheetBatch::load(atlasFile(hd), parent, kZ);
}

std::string TextureSheet_tovik::atlasFile(bool hd) {
    return SheetBatch::fileName(getAtlasBaseName(TovikTypeController::I()->getType_cur()), hd);
}

eng::Sprite* TextureSheet_tovik::createSprite(int frame, int z) { return SheetBatch::createSprite(sheet, getRect(frame), z); }

// Uses the batch for its image but does not add the sprite to it, which is why no z is asked for.
eng::Sprite* TextureSheet_tovik::createSpriteDontAddToSheet(int frame) {
    return SheetBatch::createLooseSprite(sheet, getRect(frame));
}

// The table is in HD pixels, so the smaller atlas needs every rectangle at half size.
eng::Rect TextureSheet_tovik::getRect(int frame) const { return SheetBatch::scaled(getRectHD(frame), hd ? 1.f : 0.5f); }

eng::Rect TextureSheet_tovik::getRectHD(int frame) { return SheetBatch::row(kRectsHD, kRows, frame); }

void TextureSheet_tovik::reorderZ(Z_LEVELS::LEVEL level) {
    // Does nothing before loading or while the node has no parent. The level is not remembered, so
    // a call made too early is lost and the sheet still starts at kZ.
    if (sheet && sheet->getParent()) sheet->getParent()->reorderChild(sheet, level);
}

std::string TextureSheet_tovik::getAtlasBaseName(TOVIKTYPE::TYPE type) {
    // Every type other than DAROR gets the tovik atlas, and the season plays no part in the name.
    return type == TOVIKTYPE::DAROR ? "Atlas_pingy" : "Atlas_tovik";
}
