/*
 * Opens the Christmas achievements message over a store with two days unlocked and checks its five
 * by five grid, the trophies shown and the clean-up on closing. The days are unlocked first,
 * because the message is compared with the inventory as it stood on creation.
 */
#include "game/xmas/ModalMessage_showXmasAchievements.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/xmas/AchievementBox.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

class ModalMessage_showXmasAchievementsTest : public MissionPagesFixture {
protected:
    static ModalMessage_showXmasAchievements* room() {
        // The cast gives null when no message or one of another kind is open.
        return dynamic_cast<ModalMessage_showXmasAchievements*>(ModalViewMessageController::I()->getCurrentMessage());
    }
    static void unlock(int day) {
        // Writes straight to the inventory under the controller's key, without going through the
        // active day.
        Inventory::I()->set_xmas_achievment_unlocked(
            XmasAchievementController::I()->getAchievementPersistKey(static_cast<XMAS_DAY::type>(day)));
    }
};

TEST_F(ModalMessage_showXmasAchievementsTest, TheCellsStandInFiveRowsWithTheUnlockedDaysTrophies) {
    unlock(0);
    unlock(24);
    ModalViewMessageController::I()->request_create(ModalViewMessageController::XMAS_ACHIEVEMENTS);
    ModalMessage_showXmasAchievements* message = room();
    ASSERT_NE(message, nullptr);
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    ASSERT_EQ(message->getCells().size(), 25u);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
            AchievementBox* cell = message->getCells()[5 * r + c];
            // Columns run from 0.18 to 0.82 of the width and rows from 0.75 down to 0.25 of the
            // height, so day 0 is top left and day 24 bottom right.
            EXPECT_NEAR(cell->getRoot()->Position().x, 0.5f * w + (c - 2) * 0.16f * w, 1e-3f);
            EXPECT_NEAR(cell->getRoot()->Position().y, 0.5f * h + (2 - r) * 0.125f * h, 1e-3f);
            EXPECT_TRUE(cell->getRoot()->PassThrough());
            EXPECT_EQ(cell->getContainer()->TextureBox(), GUISkin::Skin()->Rect("xmas/menu1/trophy_container"));
            const int day = 5 * r + c;
            EXPECT_EQ(cell->getIcon() != nullptr, day == 0 || day == 24);
        }
    }
    // Icon names count from 1, so day 24 has number 0025.
    EXPECT_EQ(message->getCells()[24]->getIcon()->TextureBox(),
              GUISkin::Skin()->Rect("xmas/menu1/achievement_icons_export_0025"));
    EXPECT_NEAR(message->getPanel()->Position().y, 0.85f * h, 1e-3f);
    // Counted while the message is open; closing it must take exactly two controls off the root.
    const int controls = MenuViewController::I()->getGuiRoot()->Children.Count();
    ModalViewMessageController::I()->request_delete();
    EXPECT_EQ(MenuViewController::I()->getGuiRoot()->Children.Count(), controls - 2);
}

} // namespace
