/*
 * Checks the offer to complete a mission for stars: its texts, the enlarged lock that serves as
 * the button, the arrow swinging beside it, and the two ways out. SetUp opens the message for
 * every test. Whether the goals page heard of an acceptance is read from a warning, because a page
 * without a pressed panel does nothing else the test could see.
 */
#include "game/menus/ModalMessage_unlockMission.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/menus/BobbingArrow.h"
#include "game/missions/MissionMenu.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/StarMessageProbe.h"

namespace {

class ModalMessage_unlockMissionTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        modal = new StarMessageProbe();
        modal->request_create(ModalViewMessageController::UNLOCK_MISSION);
        message = modal->shown<ModalMessage_unlockMission>();
        // If this assertion fails, gtest skips the test body, so the tests may use message without
        // checking it; TearDown still runs.
        ASSERT_NE(message, nullptr);
    }
    void TearDown() override {
        modal->request_delete();
        delete modal;
        MenuFixture::TearDown();
    }
    // How often a goals page heard the offer accepted: one without a pressed panel says so.
    int pageTold() const { return warnings("MissionMenu::", "callback_unlock_mission_user_accept", " not good "); }

    StarMessageProbe* modal = nullptr;
    ModalMessage_unlockMission* message = nullptr;
};

TEST_F(ModalMessage_unlockMissionTest, TheQuestionThePriceAndTheDoubledLock) {
    EXPECT_EQ(textsUnder(message->getHeadline()->getHolder()), std::vector<std::string>{"COMPLETE THIS \n MISSION?"});
    EXPECT_EQ(textsUnder(message->getSecondLine()->getHolder()), std::vector<std::string>{"5,000"});
    EXPECT_EQ(message->getSecondLine()->getHolder()->Position.Get(), Vector2(160, 0.6f * 480));
    VXButton* lock = message->getLockButton();
    EXPECT_EQ(lock->Position.Get(), Vector2(160, 240));
    EXPECT_EQ(lock->TextureBox.Get(), GUISkin::Skin()->Rect("goals menu/lock"));
    // m00 is the horizontal scale of the transform: the lock is drawn at twice its size.
    EXPECT_EQ(lock->Transform.Get().m00, 2.f);
    GUIControl* star = message->getStarIcon();
    // At 0.68 of the height the star stands above the price at 0.6, that is at y = 326.4 against
    // 288.
    EXPECT_EQ(star->Position.Get(), Vector2(160, 0.68f * 480));
    EXPECT_EQ(star->TextureBox.Get(), GUISkin::Skin()->Rect("ingame signs/gui_star"));
}

TEST_F(ModalMessage_unlockMissionTest, TheArrowSwingsBetweenTwoAndThreeTilesLeftOfTheLock) {
    GUIControl* arrow = message->getArrow()->getControl();
    EXPECT_LT(arrow->Position.Get().y, 0.f) << "below the screen until the first update";
    // A quarter turn, -pi / 2, for an arrow that stands beside its target; the one below the
    // buttons of the not-enough-money message is not rotated.
    EXPECT_FLOAT_EQ(arrow->Rotation.Get(), -1.5707964f);
    EXPECT_FLOAT_EQ(arrow->Transform.Get().m00, 0.75f);
    EXPECT_EQ(arrow->TextureBox.Get(), GUISkin::Skin()->Rect("tutorial/arrow"));
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < 42; ++i) {
        message->update();
        // The distance to the lock's centre at x = 160. It runs from 2 * 64 = 128 to 3 * 64 = 192,
        // so the arrow's x goes from 32 to -32, beyond the left edge; the scale of 0.75 does not
        // shorten the way.
        const float left = 160 - arrow->Position.Get().x;
        EXPECT_FLOAT_EQ(arrow->Position.Get().y, 240);
        nearest = std::min(nearest, left);
        farthest = std::max(farthest, left);
    }
    EXPECT_NEAR(nearest, 128, 0.5f);
    EXPECT_NEAR(farthest, 192, 0.5f);
}

TEST_F(ModalMessage_unlockMissionTest, TheLockConfirmsAndTheCloseButtonDeclines) {
    MissionMenu page;
    modal->ntf_mission_menu(&page);
    ModalViewMessageController::LastMoneyDifference = 0;
    // The first child of the overlay is the close button, reached through the headline's holder.
    GUIControl* close = message->getHeadline()->getHolder()->Parent.Get()->Children.Get(0);
    tap(close);
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());
    EXPECT_EQ(pageTold(), 0) << "the page heard nothing";

    // Closing the offer made the controller forget the page, so it is handed over again before the
    // next request. From here on message points to the closed offer, and the new one is fetched
    // from the controller.
    modal->ntf_mission_menu(&page);
    modal->request_create(ModalViewMessageController::UNLOCK_MISSION);
    tap(modal->shown<ModalMessage_unlockMission>()->getLockButton());
    EXPECT_EQ(modal->pending(), 4);
    modal->update();
    // The page is told; without a pressed panel it says so.
    EXPECT_EQ(pageTold(), 1);
}

} // namespace
