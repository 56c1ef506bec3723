/*
 * Checks the panel of the score menu that shows a run's distance, stars and rank bonus, with its
 * buttons and the cause of death picture. The tests set up stored data and singletons first, then
 * make the panel, feed it through its setters, taps or service results, and read back its
 * controls. Animations and the badge move on only through update(), so their tests count calls to
 * it. A probe in place of the message controller shows which messages the panel asks for and where
 * it reports its shop button.
 */
#include "game/menus/MenuScoreInfoPanel.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Divoduviv.h"
#include "game/level/TovikTypeController.h"
#include "game/menus/AffordIndicator.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/run/PointsController.h"
#include "game/services/FacebookController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/ShopDef.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/StarMessageProbe.h"

namespace {

// The stored character, as a new launch reads it.
void storeCharacter(TOVIKTYPE::TYPE type) {
    // Goes first so that the next use builds a new controller from the stored value; a live one
    // could go on answering with the character it had.
    delete TovikTypeController::existing();
    Divoduviv stored;
    stored.setPrefix("TovikTypeController");
    stored.Write("DIVODUVIV_TOVIKTYPE_KEY", static_cast<int>(type));
}

class MenuScoreInfoPanelTest : public MenuFixture {
protected:
    // The panel goes before FacebookController because it listens to that controller's results,
    // and before the fixture's own teardown for the same reason of order.
    void TearDown() override {
        panel.reset();
        delete FacebookController::existing();
        MenuFixture::TearDown();
    }
    // A second call replaces the panel, but the new one is constructed before the old one is
    // destroyed, so for a moment both exist.
    MenuScoreInfoPanel& make() {
        panel = std::make_unique<MenuScoreInfoPanel>();
        return *panel;
    }
    // The first text under the label's holder; at(0) throws if the label has none, which fails the
    // test instead of reading past the end.
    static std::string text(VXGuiLabel* label) { return textsUnder(label->getHolder()).at(0); }

    std::unique_ptr<MenuScoreInfoPanel> panel;
};

TEST_F(MenuScoreInfoPanelTest, TheCauseOfDeathPictureForEitherCharacter) {
    // The index is the cause of death; 1 and 5 share a picture. With the second character, cause 2
    // becomes "score menu/fish_net_daror".
    const char* const rows[] = {"fish_stone", "fish_tree", "fish_net", "fish_fire", "fish_piranha", "fish_tree"};
    for (int daror = 0; daror < 2; ++daror) {
        storeCharacter(daror ? TOVIKTYPE::DAROR : TOVIKTYPE::TOVIK);
        for (int cause = 0; cause < 6; ++cause) {
            const std::string want = std::string("score menu/") + rows[cause] + (daror ? "_daror" : "");
            EXPECT_EQ(MenuScoreInfoPanel::getCauseOfDeathImageFileName(cause), want);
        }
    }
    EXPECT_EQ(warnings("MenuScoreInfoPanel::", "getCauseOfDeathImageFileName", "cause of death not recognized"), 0);
    storeCharacter(TOVIKTYPE::TOVIK);
    // Just outside the range at either end: both fall back to the picture of cause 0 and warn once
    // each.
    for (int unknown : {6, -1}) EXPECT_EQ(MenuScoreInfoPanel::getCauseOfDeathImageFileName(unknown), "score menu/fish_stone");
    EXPECT_EQ(warnings("MenuScoreInfoPanel::", "getCauseOfDeathImageFileName", "cause of death not recognized"), 2);

    // Has to be set before make(), since the picture is read straight after construction with no
    // update in between.
    tovik->setStateOfDeath(TovikController::COD_NET);
    GUIControl* picture = make().getCauseOfDeathPicture();
    EXPECT_EQ(picture->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/fish_net"));
    EXPECT_EQ(picture->Pivot.Get(), Vector2(0.45f, 0.45f));
    // A position equal to the box's full size is the corner opposite its origin, and the pivot
    // puts the picture almost centred on it.
    EXPECT_EQ(picture->Position.Get(), panel->getInnerBox()->Size.Get());
}

TEST_F(MenuScoreInfoPanelTest, TheValuesReadAsNumbersWithTheirUnits) {
    // Before any setter is called the labels already show zeros with their units, not empty text.
    make();
    EXPECT_EQ(text(panel->getDistValue()), "0m");
    EXPECT_EQ(text(panel->getStarsValue()), "0");
    EXPECT_EQ(text(panel->getRankBonusValue()), "0x");
    panel->setDist(1234);
    panel->setStars(56789);
    // The second argument asks for the pop; false changes the number and leaves the label at rest.
    panel->setMultiplier(12, false);
    EXPECT_EQ(text(panel->getDistValue()), "1,234m");
    EXPECT_EQ(text(panel->getStarsValue()), "56,789");
    EXPECT_EQ(text(panel->getRankBonusValue()), "12x");
    const std::vector<std::string> titles = {"DISTANCE", "STARS", "RANK BONUS"};
    std::vector<std::string> all = textsUnder(panel->getInnerBox());
    for (const std::string& title : titles) EXPECT_NE(std::find(all.begin(), all.end(), title), all.end()) << title;

    // Only a pop makes the rank bonus swell.
    GUIControl* bonus = panel->getRankBonusValue()->getHolder();
    panel->update();
    // m00 is the horizontal scale, so 1 means unscaled. The later 1.09 is the size after the first
    // update of the pop.
    EXPECT_FLOAT_EQ(bonus->Transform.Get().m00, 1.f);
    panel->setMultiplier(13, true);
    panel->update();
    EXPECT_NEAR(bonus->Transform.Get().m00, 1.09f, 1e-3f);
}

// The outer box is 192 by 120 and the inner one 4 less each way, 188 by 116. Buttons are placed in
// fractions of the inner box, so the shop button is at 164.5 across and -11.6 down, above the
// upper edge.
TEST_F(MenuScoreInfoPanelTest, TheBoxesAndButtonsSitAroundTheHolder) {
    make();
    GUIControl* outer = panel->getOuterBox();
    GUIControl* inner = panel->getInnerBox();
    EXPECT_EQ(outer->Size.Get(), Vector2(0.6f * 320, 0.25f * 480));
    EXPECT_EQ(outer->Position.Get(), Vector2(0, 0));
    EXPECT_EQ(outer->TextureBox.Get(), GUISkin::Skin()->RectHardEdge("score menu/box_tovik"));
    EXPECT_EQ(inner->Size.Get(), outer->Size.Get() - Vector2(4.f));
    EXPECT_EQ(inner->TextureBox.Get(), GUISkin::Skin()->RectHardEdge("score menu/box_beige"));
    const Vector2 w = inner->Size.Get();
    EXPECT_EQ(panel->getGetStarsButton()->Position.Get(), w * Vector2(0.125f, -0.1f));
    EXPECT_EQ(panel->getShopButton()->Position.Get(), w * Vector2(0.875f, -0.1f));
    EXPECT_EQ(panel->getMainMenuButton()->Position.Get(), w * Vector2(0.5f, -0.1f));
    EXPECT_EQ(panel->getMainMenuButton()->TextureBox.Get(), GUISkin::Skin()->Rect("score menu/btn_main_menu"));
    EXPECT_EQ(panel->getFacebookButton()->Position.Get(), w * Vector2(0.f, 0.85f));
    EXPECT_EQ(panel->getTwitterButton()->Pivot.Get(), Vector2(1.f, 0.5f));
    EXPECT_TRUE(panel->getPostBanner()->PassThrough.Get());
    GUIControl* badge = panel->getAffordIndicator()->getHolder();
    // As a child of the shop button the badge moves with it, and its place is a fraction of the
    // button's size rather than of the box.
    EXPECT_EQ(badge->Parent.Get(), panel->getShopButton());
    EXPECT_EQ(badge->Position.Get(), panel->getShopButton()->Size.Get() * Vector2(0.9f, 0.85f));
}

TEST_F(MenuScoreInfoPanelTest, ActivationOffersPostsOnlyWithPointsAndReportsTheButtonsOnce) {
    // Made before the panel, so that the position reported on activation reaches this probe.
    auto* modal = new StarMessageProbe();
    make();
    // The holder is placed before activating because the reported position is in world coordinates
    // and is taken at that moment.
    panel->getHolder()->Position = Vector2(160, 288);
    panel->activate();
    EXPECT_TRUE(panel->getGetStarsButton()->Enabled.Get());
    EXPECT_TRUE(panel->getShopButton()->Enabled.Get());
    EXPECT_TRUE(panel->getMainMenuButton()->Enabled.Get());
    EXPECT_FALSE(panel->getFacebookButton()->Enabled.Get()) << "no points to post";
    EXPECT_FALSE(panel->getTwitterButton()->Enabled.Get());
    const Vector2 shop = modal->get_shop_button_world_pos();
    EXPECT_EQ(shop, panel->getInnerBox()->LocalToWorld(panel->getShopButton()->Position.Get()));
    EXPECT_GT(shop.x, 160.f);
    EXPECT_LT(shop.y, 288.f);

    panel->deActivate();
    for (VXButton* b : {panel->getGetStarsButton(), panel->getShopButton(), panel->getMainMenuButton()})
        EXPECT_FALSE(b->Enabled.Get());
    // One point is the smallest score that can be posted, and it is enough to enable both buttons.
    PointsController::I()->set(1);
    // Moved on purpose: a second report would now give a different position, so the equality below
    // shows that none was made.
    panel->getHolder()->Position = Vector2(0, 0);
    panel->activate();
    EXPECT_TRUE(panel->getFacebookButton()->Enabled.Get());
    EXPECT_TRUE(panel->getTwitterButton()->Enabled.Get());
    EXPECT_EQ(modal->get_shop_button_world_pos(), shop) << "reported on the first activation only";
    delete modal;
}

// The tap only files a request. The panel has to be activated first, as its buttons take no taps
// until they are enabled.
TEST_F(MenuScoreInfoPanelTest, TheMainMenuButtonAsksForTheStartScreen) {
    menuState->set(MenuLogicController::GAMEOVER);
    make().activate();
    tap(panel->getMainMenuButton());
    EXPECT_EQ(menuState->request(), MenuLogicController::REQ_GO_TO_START_SCREEN);
    EXPECT_EQ(menuState->state(), MenuLogicController::GAMEOVER) << "carried out by the next update";
}

TEST_F(MenuScoreInfoPanelTest, OfflinePostsAskForTheInternetAndNothingIsPending) {
    auto* modal = new StarMessageProbe();
    // Without points the two post buttons would stay disabled and the taps would do nothing.
    PointsController::I()->set(500);
    make().activate();
    for (VXButton* button : {panel->getFacebookButton(), panel->getTwitterButton()}) {
        // Clears the message left by the button before, which would otherwise satisfy the check
        // for this one.
        modal->request_delete();
        tap(button);
        EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::YOU_NEED_INTERNET);
    }
    EXPECT_FALSE(panel->isFacebookPending());
    EXPECT_FALSE(panel->isTwitterPending());
    // A success that this panel did not start pays nothing; a failure always tells.
    modal->request_delete();
    // No post is pending after the offline taps, so this success belongs to nobody: no message and
    // nothing added to the wallet.
    FacebookController::Instance()->PostScoresSucced();
    EXPECT_FALSE(modal->modalviewActive());
    EXPECT_EQ(IngameValutaController::I()->getTotal(), 0);
    FacebookController::Instance()->PostScoresFailed();
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::SHARE_POST_FAILED);

    // Deleted, the panel hears no more results.
    panel.reset();
    // Removes the failure message from above, so that a message seen after the next failure could
    // only be a new one.
    modal->request_delete();
    FacebookController::Instance()->PostScoresFailed();
    EXPECT_FALSE(modal->modalviewActive());
    delete modal;
}

// Facebook's swing shows on the first update. After 23 updates Twitter is still at rest, and its
// own first step, of the same size, comes with the 24th.
TEST_F(MenuScoreInfoPanelTest, TheSocialButtonsWobbleOneAfterTheOther) {
    make();
    GUIControl* facebook = panel->getFacebookButton();
    GUIControl* twitter = panel->getTwitterButton();
    const Matrix3x3 rest = twitter->Transform.Get();
    panel->request_wobble_facebook_and_twitter_buttons();
    panel->update();
    EXPECT_NEAR(facebook->Transform.Get().m00, 1.045f, 1e-3f);
    for (int i = 2; i <= 23; ++i) panel->update();
    EXPECT_EQ(twitter->Transform.Get().m00, rest.m00) << "the second waits 22 updates";
    panel->update();
    EXPECT_NEAR(twitter->Transform.Get().m00, 1.045f, 1e-3f);
    // Asked again, nothing starts over.
    panel->request_wobble_facebook_and_twitter_buttons();
    // Long enough for the swing to die down to within a hundredth of full size.
    for (int i = 0; i < 200; ++i) panel->update();
    EXPECT_NEAR(facebook->Transform.Get().m00, 1.f, 0.01f);
}

// Earning alone does not bring up the badge: the panel has to be told that the wallet changed and
// then updated. With 250 in the wallet and the shop set up, the badge reads 6.
TEST_F(MenuScoreInfoPanelTest, TheBadgeRefreshesWhenTheWalletChanged) {
    ShopDef::I()->setup();
    IngameValutaController::I()->ntf_earned(250);
    make();
    panel->update();
    EXPECT_EQ(panel->getAffordIndicator()->getContainer(), nullptr) << "not asked yet";
    panel->ntf_ingameValutaStatusChanged();
    panel->update();
    // Stops the test here if there is no container, since the next line looks inside it.
    ASSERT_NE(panel->getAffordIndicator()->getContainer(), nullptr);
    EXPECT_EQ(textsUnder(panel->getAffordIndicator()->getContainer()), std::vector<std::string>{"6"});
}

} // namespace
