/*
 * Opens the menu strip at the shop page, clicks its get-stars button and checks that the strip
 * then has the get-stars page active. The two holders are expected at whole multiples of W: 3 for
 * the shop, 4 for get-stars.
 */
#include <gtest/gtest.h>

#include "game/shop/GetStarsMenu.h"
#include "game/shop/ShopMenu.h"
#include "libs/GuiSystem2/VXButton.h"
#include "tests/game/menus/MenuStripFixture.h"

// The shop pages in the in-game menu's strip, on their places and turned to by the get-stars button.
namespace {

class ShopPagesInStripTest : public MenuStripFixture {};

TEST_F(ShopPagesInStripTest, TheGetStarsButtonTurnsTheMenuToTheGetStarsPage) {
    MenuMenu* menu = open(MenuItem::MENU_SHOP);
    menu->enableMenuInteraction();
    frames(60);
    ASSERT_EQ(menu->getActiveMenu(), MenuItem::MENU_SHOP);
    auto* shop = dynamic_cast<ShopMenu*>(menu->findMenu(MenuItem::MENU_SHOP));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getHolder()->Position().x, 3 * W);

    // Click is called directly with the button as sender, so no touch position is involved.
    GUIControl::EventData data;
    data.sender = shop->getGetStarsButton();
    shop->getGetStarsButton()->Click(&data);
    frames(60);
    EXPECT_EQ(menu->getActiveMenu(), MenuItem::MENU_GET_STARS);
    MenuItem* stars = menu->findMenu(MenuItem::MENU_GET_STARS);
    ASSERT_NE(dynamic_cast<GetStarsMenu*>(stars), nullptr);
    EXPECT_EQ(stars->getHolder()->Position().x, 4 * W);
}

} // namespace
