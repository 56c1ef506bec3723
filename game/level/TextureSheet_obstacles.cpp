/*
 * Serves obstacle sprites by frame index from one atlas that is loaded once for each drawing
 * layer. A layer must be attached with createAndAttachSheet before sprites can be made for it;
 * until then a lookup warns and gives null. Sprite creation finds the layer's batch in the map,
 * takes the frame's rectangle from the HD table, trims it if it is a bridge piece and scales it
 * for the device. The season and the advent state choose which atlas file is loaded.
 */
#include "game/level/TextureSheet_obstacles.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/SheetBatch.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/SpriteBatch.h"

namespace {
// z of each layer in its parent, by SPRITE_SHEETS.
const int kLayerZ[] = {1, 3, 6, 9};

// Frames that getRect trims. They are row numbers of the table below and must move with those
// rows.
const int kBridgeLeft = 17, kBridgeMiddle = 18, kBridgeRight = 19;

// x, y, width and height in HD pixels. The row number is the frame index that callers pass, so
// inserting or removing a row shifts every later frame. The rows run from 0 to 127, which makes
// kEmptyFrame, 128, the first index outside the table; a row added at the end would turn it into a
// real frame unless the constant moves too.
const float kRectsHD[][4] = {
    {0, 1444, 159, 164}, // 0
    {881, 1014, 174, 171}, // 1
    {704, 320, 128, 128}, // 2
    {832, 320, 128, 128}, // 3
    {960, 320, 128, 128}, // 4
    {1088, 320, 128, 128}, // 5
    {1216, 320, 128, 128}, // 6
    {1344, 320, 128, 128}, // 7
    {1472, 320, 128, 128}, // 8
    {160, 192, 96, 128}, // 9
    {1600, 320, 96, 128}, // 10
    {1696, 320, 96, 128}, // 11
    {1792, 320, 96, 128}, // 12
    {1888, 320, 96, 128}, // 13
    {0, 352, 96, 128}, // 14
    {704, 448, 96, 128}, // 15
    {800, 448, 96, 128}, // 16
    {1641, 941, 99, 224}, // 17
    {1741, 941, 170, 224}, // 18
    {1912, 941, 99, 224}, // 19
    {896, 448, 128, 128}, // 20
    {0, 0, 256, 192}, // 21
    {496, 1548, 384, 160}, // 22
    {256, 0, 384, 160}, // 23
    {640, 0, 96, 160}, // 24
    {736, 0, 96, 160}, // 25
    {832, 0, 96, 160}, // 26
    {928, 0, 96, 160}, // 27
    {1024, 0, 96, 160}, // 28
    {1120, 0, 96, 160}, // 29
    {1216, 0, 96, 160}, // 30
    {1312, 0, 96, 160}, // 31
    {1408, 0, 96, 160}, // 32
    {1504, 0, 96, 160}, // 33
    {1600, 0, 96, 160}, // 34
    {1696, 0, 96, 160}, // 35
    {1792, 0, 96, 160}, // 36
    {1888, 0, 96, 160}, // 37
    {256, 160, 96, 160}, // 38
    {352, 160, 96, 160}, // 39
    {448, 160, 96, 160}, // 40
    {544, 160, 96, 160}, // 41
    {640, 160, 96, 160}, // 42
    {736, 160, 96, 160}, // 43
    {832, 160, 96, 160}, // 44
    {928, 160, 96, 160}, // 45
    {1024, 160, 96, 160}, // 46
    {1120, 160, 96, 160}, // 47
    {1216, 160, 96, 160}, // 48
    {1312, 160, 96, 160}, // 49
    {1408, 160, 96, 160}, // 50
    {1504, 160, 160, 160}, // 51
    {1664, 160, 160, 160}, // 52
    {1824, 160, 160, 160}, // 53
    {0, 192, 160, 160}, // 54
    {160, 320, 160, 160}, // 55
    {320, 320, 192, 160}, // 56
    {512, 320, 192, 160}, // 57
    {1024, 448, 128, 128}, // 58
    {1152, 448, 128, 128}, // 59
    {1280, 448, 128, 128}, // 60
    {1408, 448, 128, 128}, // 61
    {1536, 448, 128, 128}, // 62
    {1664, 448, 128, 128}, // 63
    {1792, 448, 128, 128}, // 64
    {1920, 448, 128, 128}, // 65
    {0, 480, 256, 128}, // 66
    {256, 480, 256, 128}, // 67
    {512, 480, 128, 128}, // 68
    {640, 576, 128, 128}, // 69
    {768, 576, 128, 128}, // 70
    {896, 576, 128, 128}, // 71
    {1024, 576, 160, 128}, // 72
    {1184, 576, 160, 128}, // 73
    {1344, 576, 160, 128}, // 74
    {1504, 576, 160, 128}, // 75
    {1664, 576, 160, 128}, // 76
    {1824, 576, 160, 128}, // 77
    {0, 608, 160, 128}, // 78
    {160, 608, 160, 128}, // 79
    {320, 608, 160, 128}, // 80
    {480, 608, 160, 128}, // 81
    {640, 704, 160, 128}, // 82
    {1984, 0, 64, 64}, // 83
    {1984, 64, 64, 64}, // 84
    {1984, 128, 64, 64}, // 85
    {1984, 192, 64, 64}, // 86
    {1984, 256, 64, 64}, // 87
    {1984, 320, 64, 64}, // 88
    {96, 352, 64, 64}, // 89
    {1984, 384, 64, 64}, // 90
    {96, 416, 64, 64}, // 91
    {640, 480, 64, 64}, // 92
    {1984, 576, 64, 64}, // 93
    {1984, 640, 64, 64}, // 94
    {928, 704, 64, 64}, // 95
    {992, 704, 64, 64}, // 96
    {1056, 704, 64, 64}, // 97
    {1120, 704, 64, 64}, // 98
    {1184, 704, 64, 64}, // 99
    {1248, 704, 64, 64}, // 100
    {1312, 704, 64, 64}, // 101
    {1376, 704, 64, 64}, // 102
    {1440, 704, 64, 64}, // 103
    {1504, 704, 64, 64}, // 104
    {1568, 704, 64, 64}, // 105
    {1632, 704, 64, 64}, // 106
    {1696, 704, 64, 64}, // 107
    {1760, 704, 64, 64}, // 108
    {1824, 704, 64, 64}, // 109
    {1888, 704, 64, 64}, // 110
    {1952, 704, 64, 64}, // 111
    {0, 736, 64, 64}, // 112
    {64, 736, 64, 64}, // 113
    {128, 736, 64, 64}, // 114
    {192, 736, 64, 64}, // 115
    {256, 736, 64, 64}, // 116
    {320, 736, 64, 64}, // 117
    {384, 736, 64, 64}, // 118
    {448, 736, 64, 64}, // 119
    {512, 736, 64, 64}, // 120
    {576, 736, 64, 64}, // 121
    {928, 768, 64, 64}, // 122
    {992, 768, 64, 64}, // 123
    {1056, 768, 64, 64}, // 124
    {1120, 768, 64, 64}, // 125
    {800, 704, 128, 128}, // 126
    {257, 1914, 72, 85}, // 127
};
// Counted from the table, so the range given to the row lookup follows it.
const int kRows = static_cast<int>(sizeof(kRectsHD) / sizeof(kRectsHD[0]));
} // namespace

// The HD choice for the atlas file is taken once here, so layers attached at different times use
// the same resolution.
TextureSheet_obstacles::TextureSheet_obstacles() : hd(Globals::I()->isHd()) {}

TextureSheet_obstacles::~TextureSheet_obstacles() {
    // The map holds no null entries, because a failed load is not stored.
    for (auto& entry : sheets) SheetBatch::drop(entry.second);
}

void TextureSheet_obstacles::createAndAttachSheet(SPRITE_SHEETS id, eng::Node* parent) {
    // The range test keeps the index into kLayerZ within 0 to 3. A layer that is already present
    // is left as it is, even if another parent is passed.
    if (sheets.count(id) || id < SHEET_UNDER || id > SHEET_SCREENSPACE) return;
    eng::SpriteBatch* batch = SheetBatch::load(atlasFile(hd), parent, kLayerZ[id]);
    // A failed load leaves no entry, so a later call for the same layer tries again.
    if (batch) sheets[id] = batch;
}

std::string TextureSheet_obstacles::atlasFile(bool hd) {
    // Season and advent state are read at the time of the call. Layers attached before and after a
    // change of season would therefore come from different atlas files.
    return SheetBatch::fileName(
        getAtlasBaseName(SeasonController::I()->getSeason_cur(), XmasController::I()->isActive()), hd);
}

// The shared lookup behind getSheet and both sprite creators; the function name serves only the
// warning text.
eng::SpriteBatch* TextureSheet_obstacles::loaded(SPRITE_SHEETS id, const char* function) const {
    auto it = sheets.find(id);
    if (it != sheets.end()) return it->second;
    UtilityController::I()->writeWarning("TextureSheet_obstacles", function, "SHEET DOES NOT EXIST");
    return nullptr;
}

eng::SpriteBatch* TextureSheet_obstacles::getSheet(SPRITE_SHEETS id) { return loaded(id, "getSheet"); }

eng::Sprite* TextureSheet_obstacles::createSprite(SPRITE_SHEETS id, int frame, int z) {
    eng::SpriteBatch* batch = loaded(id, "createSprite");
    return batch ? SheetBatch::createSprite(batch, getRect(frame), z) : nullptr;
}

// Cuts the same rectangle as createSprite but takes no z, since the sprite is not put into the
// batch.
eng::Sprite* TextureSheet_obstacles::createSpriteDontAddToSheet(SPRITE_SHEETS id, int frame) {
    eng::SpriteBatch* batch = loaded(id, "createSprite");
    return batch ? SheetBatch::createLooseSprite(batch, getRect(frame)) : nullptr;
}

eng::Rect TextureSheet_obstacles::getRect(int frame) const {
    eng::Rect r = getRectHD(frame);
    const bool hdNow = Globals::I()->isHd();
    // Pixels of the HD image cut from the joins of the bridge pieces, so the middle can repeat.
    const float m = hdNow ? 2.f : 4.f;
    // On an HD device m is 2: the left piece narrows from 99 to 97, the middle one starts at 1743
    // instead of 1741 and narrows from 170 to 166, and the right one starts at 1914 with width 97.
    // Otherwise m is 4, which the scale of 0.5 below turns into 2 pixels of the smaller image. The
    // outer ends of the bridge keep their full picture.
    if (frame == kBridgeLeft) {
        r.size.width -= m;
    } else if (frame == kBridgeMiddle) {
        r.origin.x += m;
        r.size.width -= 2 * m;
    } else if (frame == kBridgeRight) {
        r.origin.x += m;
        r.size.width -= m;
    }
    // Trimming comes before scaling because m is measured in HD pixels.
    return SheetBatch::scaled(r, hdNow ? 1.f : 0.5f);
}

// Untrimmed and unscaled, unlike getRect.
eng::Rect TextureSheet_obstacles::getRectHD(int frame) { return SheetBatch::row(kRectsHD, kRows, frame); }

// Advent overrides the season: autumn or winter with advent set gives the summer name, as does any
// season other than those two.
std::string TextureSheet_obstacles::getAtlasBaseName(SEASONS::SEASON season, bool advent) {
    if (!advent && season == SEASONS::AUTOMN) return "Atlas_obstacles_fall";
    if (!advent && season == SEASONS::WINTER) return "Atlas_obstacles_winter";
    return "Atlas_obstacles_summer";
}
