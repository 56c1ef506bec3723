/*
 * Checks the host that puts the pause button, the menu or the loading screen on the GUI root. Most
 * tests request a view and then inspect the root's direct children, recognising overlays by their
 * colour and the pause button by its texture box. Others follow what a request or a page turn does
 * to shared state: the menu logic's state and curl flag, the utility selection and the open modal
 * message. The last one covers the host's place in its layer and its deletion.
 */
#include "game/menus/MenuViewController.h"

#include <gtest/gtest.h>

#include "game/menus/ModalViewMessageController.h"
#include "game/shop/ShopDef.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "tests/support/UtilitySelection.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Layer.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

// The helpers look at direct children of the root only, so whatever a view nests inside its own
// control is not counted.
class MenuViewControllerTest : public MenuFixture {
protected:
    GUIControl* root() { return MenuViewController::I()->getGuiRoot(); }
    // Fully black, three quarters or opaque, directly on the root.
    int overlays(float alpha) {
        // A control counts only if it has no texture and its colour matches exactly. The alpha
        // therefore tells the menu's overlay, 0.75, from the loading screen's, 1.
        int n = 0;
        for (int i = 0; i < root()->Children.Count(); ++i) {
            GUIControl* c = root()->Children.Get(i);
            if (c->Texture.Get() == nullptr && c->Colour.Get() == GUIColour(0.f, 0.f, 0.f, alpha)) ++n;
        }
        return n;
    }
    bool hasChild(const Box& textureBox) {
        for (int i = 0; i < root()->Children.Count(); ++i)
            if (root()->Children.Get(i)->TextureBox.Get() == textureBox) return true;
        return false;
    }
};

// SCOPED_TRACE prints these as numbers, so a failure under 2 came after a request for the loading
// screen.
enum View { PauseButton, Menu, Loading };

TEST_F(MenuViewControllerTest, EveryViewRequestLeavesOneViewWithItsOverlay) {
    MenuViewController* host = MenuViewController::I();
    const Box pause = GUISkin::Skin()->Rect("pause_btn");
    // The ten requests make nine steps, and these are the nine ordered pairs of the three views,
    // each once, including a view requested again while it is up. A changed list should keep every
    // pair, since a leftover control may show only after one particular step.
    const View sequence[] = {Loading, Loading, Menu, Loading, PauseButton, Menu, Menu, PauseButton, PauseButton, Loading};
    for (View v : sequence) {
        SCOPED_TRACE(v);
        if (v == PauseButton) host->request_show_ingame_menu();
        if (v == Menu) host->request_show_pause_menu(MenuItem::MENU_SCORE);
        if (v == Loading) host->request_show_load_screen();
        // The store wait screen, and the view with its overlay.
        const int expected = kHostControls + (v == PauseButton ? 1 : 2);
        EXPECT_EQ(root()->Children.Count(), expected);
        EXPECT_EQ(overlays(0.75f), v == Menu ? 1 : 0);
        EXPECT_EQ(overlays(1.f), v == Loading ? 1 : 0);
        EXPECT_EQ(hasChild(pause), v == PauseButton);
        EXPECT_EQ(host->getActiveMenu(), v == Menu ? MenuItem::MENU_SCORE : MenuItem::MENU_NONE);
    }
    // Taking the last view down must also take its overlay, leaving just the host's own controls.
    host->deActivateAllMenu();
    EXPECT_EQ(root()->Children.Count(), kHostControls);
}

TEST_F(MenuViewControllerTest, ThePauseMenuTurnsCurlOffAndClearsTheUtilitySelection) {
    menuState->set(MenuLogicController::GAME_PAUSED);
    // Curl is switched on and a utility selected beforehand, so that the request has something to
    // undo; the ASSERT makes sure the selection took. Because the request turns curl off, a caller
    // that wants page turning enables it afterwards, as the strip fixture's open does.
    menuState->enableCurl();
    selectPaidUtility(ShopDef::UTILITY_HEADSTART);
    ASSERT_TRUE(UtilityShopItemSelectedController2::I()->isSelected(ShopDef::UTILITY_HEADSTART));
    MenuViewController::I()->request_show_pause_menu(MenuItem::MENU_MISSIONS);
    EXPECT_FALSE(menuState->isCurlEnabled());
    EXPECT_FALSE(UtilityShopItemSelectedController2::I()->isSelected(ShopDef::UTILITY_HEADSTART));
}

TEST_F(MenuViewControllerTest, ProgressWithoutALoadingScreenOnlyWarns) {
    MenuViewController* host = MenuViewController::I();
    host->request_show_load_screen_progress(0.5f);
    EXPECT_EQ(warnings("MenuViewController", "request_show_load_screen_progress", "mLoadMenu == NULL"), 1);
    // Of the next two progress calls only the second adds a warning. The first finds the loading
    // screen up; by the second, the in-game menu has replaced it. The total thus goes from 1 to 2.
    host->request_show_load_screen();
    host->request_show_load_screen_progress(0.5f);
    host->request_show_ingame_menu();
    host->request_show_load_screen_progress(0.5f);
    EXPECT_EQ(warnings("MenuViewController", "request_show_load_screen_progress", "mLoadMenu == NULL"), 2);
}

TEST_F(MenuViewControllerTest, TheFontFollowsTheMenuStateAlone) {
    MenuViewController* host = MenuViewController::I();
    // The in-game view stays up through all the rows, so a change of font can come only from the
    // menu state.
    host->request_show_ingame_menu();
    const struct {
        MenuLogicController::STATE state;
        bool menuFont;
    } rows[] = {{MenuLogicController::INIT, false}, {MenuLogicController::GAME, false},
                {MenuLogicController::LOAD, true},  {MenuLogicController::GAME_PAUSED, true},
                {MenuLogicController::GAMEOVER, true}, {MenuLogicController::GAME, false}};
    // GAME stands in the table twice, the second time after GAMEOVER, to show that the in-game
    // font comes back. The point font must not be the current one in any of these states.
    for (const auto& row : rows) {
        menuState->set(row.state);
        EXPECT_NE(host->getFont(), nullptr);
        EXPECT_EQ(host->getFont() == host->getFont_ingame(), !row.menuFont) << row.state;
        EXPECT_NE(host->getFont(), host->getPointFont());
    }
    EXPECT_NE(host->getFont_ingame(), nullptr);
    EXPECT_NE(host->getPointFont(), nullptr);
    EXPECT_EQ(host->getFont_TEST(), host->getFont_ingame());
}

TEST_F(MenuViewControllerTest, APageTurnBeyondOnePercentClosesTheOpenMessage) {
    MenuViewController* host = MenuViewController::I();
    ModalViewMessageController* modal = ModalViewMessageController::I();
    host->request_show_pause_menu(MenuItem::MENU_SCORE);
    modal->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
    // The limit itself, 0.01 in either direction, must leave the message open; -0.02 is past it.
    // The message gets an update before each check, so that a requested close has had its chance
    // to take effect.
    host->curl(0.01f);
    host->curl(-0.01f);
    modal->update();
    EXPECT_TRUE(modal->modalviewActive());
    host->curl(-0.02f);
    modal->update();
    EXPECT_FALSE(modal->modalviewActive());
}

TEST_F(MenuViewControllerTest, ThePauseButtonSitsAtTheBottomRightAndCanBeDisabled) {
    MenuViewController* host = MenuViewController::I();
    // Disabling before there is a button must do no harm and must not be remembered: the button
    // created next starts out enabled.
    host->disable_pause_button();
    host->request_show_ingame_menu();
    // The button is the last child the request adds to the root. With y running up, pivot (1, 0)
    // is its bottom-right corner, placed at the right edge of the 320-point-wide screen.
    GUIControl* button = root()->Children.Get(root()->Children.Count() - 1);
    EXPECT_EQ(button->Pivot.Get(), Vector2(1, 0));
    EXPECT_EQ(button->Position.Get(), Vector2(320, 0));
    EXPECT_TRUE(button->Enabled.Get());
    host->disable_pause_button();
    EXPECT_FALSE(button->Enabled.Get());
    host->enable_pause_button();
    EXPECT_TRUE(button->Enabled.Get());
}

TEST_F(MenuViewControllerTest, TheHostSitsAtZTwelveAndLeavesItsLayerWhenDeleted) {
    MenuViewController* host = MenuViewController::I();
    // The extra reference keeps the host alive while it has no parent. It is given back only after
    // setGuiParentLayer has put the host into the layer again; releasing earlier could destroy it.
    host->retain();
    host->removeFromParentAndCleanup(true);
    host->setGuiParentLayer(layer);
    host->release();
    ASSERT_EQ(host->getParent(), layer);
    EXPECT_EQ(host->getZOrder(), 12);
    host->request_show_pause_menu(MenuItem::MENU_SHOP);
    // The host is deleted with a menu still open, so its destructor has a live view to deal with
    // as well as its place in the layer.
    delete host;
    EXPECT_FALSE(MenuViewController::exists());
    for (eng::Node* child : layer->getChildren()) EXPECT_NE(child, static_cast<eng::Node*>(host));
}

} // namespace
