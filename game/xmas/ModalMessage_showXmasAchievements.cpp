/*
 * Lays out the trophy room when the message is constructed: the room's picture first, then a grid
 * of cells placed in fractions of the screen. The message owns the picture and the cells until
 * onDelete frees them.
 */
#include "game/xmas/ModalMessage_showXmasAchievements.h"

#include "game/core/Globals.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/SkinControl.h"
#include "game/xmas/AchievementBox.h"

namespace {
const float kCellWidth = 0.16f;
const float kCellHeight = 0.125f;
} // namespace

ModalMessage_showXmasAchievements::ModalMessage_showXmasAchievements() {
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    panel = createSkinControl("xmas/menu1/trophyroom", holder, Vector2(0.5f, 0.5f), true);
    panel->Position = Vector2(0.5f * w, 0.85f * h);
    panel->PassThrough = true;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Column 2 and row 2 sit at the screen's centre. Cell (0, 0) lies at 0.18 of the width
            // and 0.75 of the height, and row 4 at 0.25.
            const Vector2 centre(0.5f * w + (c - 2) * kCellWidth * w, 0.5f * h + (2 - r) * kCellHeight * h);
            // The product runs from 0 to 24, matching XMAS_DAY's FIRST to LAST.
            cells.push_back(
                new AchievementBox(overlay->getHolder(), centre, static_cast<XMAS_DAY::type>(r * kColumns + c)));
        }
    }
}

void ModalMessage_showXmasAchievements::onDelete() {
    for (AchievementBox* cell : cells) delete cell;
    // Emptying the list and nulling the panel keep a repeated call from deleting twice.
    cells.clear();
    delete panel;
    panel = nullptr;
}
