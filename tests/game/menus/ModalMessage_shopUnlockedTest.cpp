/*
 * Checks the message that announces the shop: its texts, the shop button placed at the position
 * reported for the score page, the arrow beside it and the badge on its corner. The fixture sets
 * up ShopDef and reports the button's position before any message opens. Taps are checked by the
 * action they leave pending, which the controller performs on its next update.
 */
#include "game/menus/ModalMessage_shopUnlocked.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/menus/AffordIndicator.h"
#include "game/menus/BobbingArrow.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/ShopDef.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/StarMessageProbe.h"

namespace {

class ModalMessage_shopUnlockedTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ShopDef::I()->setup();
        modal = new StarMessageProbe();
        // A point off the centre of the screen, so that a button placed at some default position
        // would be noticed.
        modal->ntf_shop_button_world_pos(Vector2(260, 150));
    }
    void TearDown() override {
        modal->request_delete();
        delete modal;
        MenuFixture::TearDown();
    }
    // Requesting a second time replaces the message that is up, so pointers taken from an earlier
    // call must not be used again.
    ModalMessage_shopUnlocked* open() {
        modal->request_create(ModalViewMessageController::SHOP_UNLOCKED);
        return modal->shown<ModalMessage_shopUnlocked>();
    }

    StarMessageProbe* modal = nullptr;
};

TEST_F(ModalMessage_shopUnlockedTest, TheShopButtonCoversTheScorePagesOneWithTheArrowAtItsLeft) {
    ModalMessage_shopUnlocked* message = open();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(textsUnder(message->getHeadline()->getHolder()),
              std::vector<std::string>{"YOU HAVE UNLOCKED \n THE SHOP!"});
    EXPECT_EQ(textsUnder(message->getSecondLine()->getHolder()),
              std::vector<std::string>{"COLLECT STARS AND BUY \n UPGRADES TO SCORE EVEN HIGHER!"});
    VXButton* shop = message->getShopButton();
    EXPECT_EQ(shop->Position.Get(), Vector2(260, 150));
    EXPECT_EQ(shop->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/btn_shop"));

    GUIControl* arrow = message->getArrow()->getControl();
    // The swing is measured in widths of the arrow itself, not in points, so the test holds for a
    // picture of another size.
    const float w = arrow->Size.Get().x;
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < 42; ++i) {
        message->update();
        // Distances are taken leftwards from the button's x of 260: positive values mean that the
        // arrow is at its left.
        nearest = std::min(nearest, 260 - arrow->Position.Get().x);
        farthest = std::max(farthest, 260 - arrow->Position.Get().x);
    }
    EXPECT_NEAR(nearest, 2 * w, 0.5f);
    EXPECT_NEAR(farthest, 3 * w, 0.5f);

    GUIControl* badgeHolder = message->getAffordIndicator()->getHolder();
    EXPECT_EQ(badgeHolder->Parent.Get(), shop);
    // The badge is a child of the button, so this is a position within the button, close to its
    // upper right corner.
    EXPECT_EQ(badgeHolder->Position.Get(), shop->Size.Get() * Vector2(0.9f, 0.85f));
}

// The indicator exists from the start, but its container is built in an update and only if
// something can be bought. With no stars it stays null; with 250 it is null until the first update
// and then shows 6.
TEST_F(ModalMessage_shopUnlockedTest, TheBadgeCountsTheAffordableItemsFromTheFirstUpdate) {
    ModalMessage_shopUnlocked* message = open();
    message->update();
    EXPECT_EQ(message->getAffordIndicator()->getContainer(), nullptr) << "no stars, no badge";

    IngameValutaController::I()->ntf_earned(250);
    message = open();
    EXPECT_EQ(message->getAffordIndicator()->getContainer(), nullptr);
    message->update();
    ASSERT_NE(message->getAffordIndicator()->getContainer(), nullptr);
    EXPECT_EQ(textsUnder(message->getAffordIndicator()->getContainer()), std::vector<std::string>{"6"});
}

TEST_F(ModalMessage_shopUnlockedTest, TheButtonOpensTheShopAndCloseOpensNothing) {
    ModalMessage_shopUnlocked* message = open();
    tap(message->getShopButton());
    // The action for going to the shop is 2, while the close button below stores 1. The different
    // numbers are what tells the two taps apart, since both end with the message closed.
    EXPECT_EQ(modal->pending(), 2);
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());

    message = open();
    tap(message->getHeadline()->getHolder()->Parent.Get()->Children.Get(0));
    // No update follows, so the message stays up and is removed by TearDown.
    EXPECT_EQ(modal->pending(), 1);
}

} // namespace
