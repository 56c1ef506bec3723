/*
 * Checks the message shown when the wallet cannot cover a price: its texts, its two buttons with
 * the bobbing arrow, and what a tap stores for the controller's next update. The menu state set
 * before opening decides the layout, since the buttons and the arrow exist after a run but not
 * over the pause menu. Wallet and price also have to be set before open, because the headline is
 * composed once.
 */
#include "game/menus/ModalMessage_notEnoughMoney.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/menus/BobbingArrow.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/StarMessageProbe.h"

namespace {

class ModalMessage_notEnoughMoneyTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        modal = new StarMessageProbe();
    }
    // The message is closed through the controller first, then the controller goes, and the
    // fixture beneath it last.
    void TearDown() override {
        modal->request_delete();
        delete modal;
        MenuFixture::TearDown();
    }
    // The state has to be set before the request, as the message chooses its controls while it is
    // being built. The result is null if another kind of message came up.
    ModalMessage_notEnoughMoney* open(MenuLogicController::STATE state) {
        menuState->set(state);
        modal->request_create(ModalViewMessageController::NOT_ENOUGH_MONEY);
        return modal->shown<ModalMessage_notEnoughMoney>();
    }

    StarMessageProbe* modal = nullptr;
};

TEST_F(ModalMessage_notEnoughMoneyTest, TheHeadlineTellsTheTotalAndThePriceOnTwoLines) {
    IngameValutaController::I()->ntf_earned(1234);
    // Whatever its name suggests, the value appears in the headline as the full price: 25000 reads
    // as 25,000, with the 1,234 stars not subtracted. It is static, so it outlasts the controller
    // of this test.
    ModalViewMessageController::LastMoneyDifference = 25000;
    ModalMessage_notEnoughMoney* message = open(MenuLogicController::GAME_PAUSED);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::NOT_ENOUGH_MONEY);
    EXPECT_EQ(textsUnder(message->getHeadline()->getHolder()),
              std::vector<std::string>{"YOU HAVE 1,234 STARS\nYOU NEED 25,000 STARS"});
    EXPECT_EQ(message->getHeadline()->getHolder()->Position.Get(), Vector2(160, 0.8f * 480));
    EXPECT_EQ(textsUnder(message->getSecondLine()->getHolder()),
              std::vector<std::string>{"COLLECT MORE STARS \nOR GET STARS!"});
    EXPECT_EQ(message->getSecondLine()->getHolder()->Position.Get(), Vector2(160, 0.63f * 480));

    // The text was composed once: a later wallet change leaves it.
    IngameValutaController::I()->ntf_earned(1);
    message->update();
    EXPECT_EQ(textsUnder(message->getHeadline()->getHolder())[0], "YOU HAVE 1,234 STARS\nYOU NEED 25,000 STARS");
}

TEST_F(ModalMessage_notEnoughMoneyTest, OverThePauseMenuThereAreNoButtonsAndNoArrow) {
    ModalMessage_notEnoughMoney* message = open(MenuLogicController::GAME_PAUSED);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getFreeStarsButton(), nullptr);
    EXPECT_EQ(message->getGetStarsButton(), nullptr);
    EXPECT_EQ(message->getArrow(), nullptr);
    // An update must also work while there is no arrow to move.
    message->update();
}

// With a spacing of 0.24 * 320 = 76.8 points the buttons stand at x = 121.6 and x = 198.4, both at
// y = 240 - 64 = 176.
TEST_F(ModalMessage_notEnoughMoneyTest, AfterARunTheTwoButtonsSitOneTileBelowTheCentreWithTheArrowUnderThem) {
    ModalMessage_notEnoughMoney* message = open(MenuLogicController::GAMEOVER);
    ASSERT_NE(message, nullptr);
    VXButton* free = message->getFreeStarsButton();
    VXButton* get = message->getGetStarsButton();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(get, nullptr);
    // 0.24 screen widths apart around the centre, one 64-point tile lower.
    EXPECT_NEAR(free->Position.Get().x, 160 - 38.4f, 1e-3f);
    EXPECT_NEAR(get->Position.Get().x, 160 + 38.4f, 1e-3f);
    EXPECT_EQ(free->Position.Get().y, 240 - 64);
    EXPECT_EQ(get->Position.Get().y, 240 - 64);
    EXPECT_EQ(free->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/free_stars"));
    EXPECT_EQ(get->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/get_stars"));
    EXPECT_EQ(free->Pivot.Get(), Vector2(0.5f, 0.5f));

    GUIControl* arrow = message->getArrow()->getControl();
    EXPECT_EQ(arrow->Rotation.Get(), 0.f);
    // Starting from extremes beyond any screen position lets the first update set both bounds.
    float low = 1e9f, high = -1e9f;
    // The 42 updates must be enough to bring the arrow within half a point of both ends of its
    // swing, which are y = 48 and y = -16.
    for (int i = 0; i < 42; ++i) {
        message->update();
        EXPECT_FLOAT_EQ(arrow->Position.Get().x, 160);
        low = std::min(low, arrow->Position.Get().y);
        high = std::max(high, arrow->Position.Get().y);
    }
    EXPECT_NEAR(high, 240 - 3 * 64, 0.5f);
    EXPECT_NEAR(low, 240 - 4 * 64, 0.5f);
}

TEST_F(ModalMessage_notEnoughMoneyTest, OfflineFreeStarsActAsGetStarsAndCloseBuysNothing) {
    ModalMessage_notEnoughMoney* message = open(MenuLogicController::GAMEOVER);
    ASSERT_NE(message, nullptr);
    tap(message->getFreeStarsButton());
    EXPECT_EQ(modal->pending(), 3) << "the get-stars page";
    // The message is still up after the first tap, since a tap only stores an action; therefore
    // the second button can be tried on the same message.
    tap(message->getGetStarsButton());
    EXPECT_EQ(modal->pending(), 3);
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());

    IngameValutaController::I()->ntf_earned(10);
    // The update above closed the first message, so its pointer is replaced by that of the new
    // one.
    message = open(MenuLogicController::GAMEOVER);
    // The close button has no getter. It is reached by going from the headline's holder up to the
    // overlay, whose first child it is.
    GUIControl* overlay = message->getHeadline()->getHolder()->Parent.Get();
    tap(overlay->Children.Get(0)); // the close button
    EXPECT_EQ(modal->pending(), 1) << "only closes";
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());
    // Still the 10 stars earned above: closing neither spends nor adds any.
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 10);
}

} // namespace
