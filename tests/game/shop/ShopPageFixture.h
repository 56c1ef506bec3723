/*
 * Gives a test one page at a time, hung under the in-game GUI root, with short calls that change
 * and read the singletons behind it. Stars, upgrades and the pending message live in those
 * singletons and not in the page, so they outlast a second build(), which replaces only the page.
 */
#pragma once
#include <string>

#include "game/menus/ModalViewMessageController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/ShopDef.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/menus/MenuFixture.h"

// A shop page or a get-stars page built on its own over the in-game GUI, with the catalogue set up
// and an empty wallet.
template <class Page, MenuItem::MENU_TYPE Type>
class ShopPageFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        ShopDef::I()->setup();
        // The price is static, so one left by an earlier test would still be read here.
        ModalViewMessageController::LastMoneyDifference = 0;
    }
    void TearDown() override {
        // The page goes before the base teardown, because its holder hangs under the GUI root.
        delete page;
        page = nullptr;
        MenuFixture::TearDown();
    }

    Page* build() {
        delete page;
        page = new Page(Type);
        page->getHolder()->Parent = guiRoot();
        return page;
    }
    static void earn(int stars) { IngameValutaController::I()->ntf_earned(stars); }
    static int wallet() { return IngameValutaController::I()->getTotal(); }
    static void upgrade(ShopDef::SHOP_ITEM_TYPE type, int times) {
        for (int i = 0; i < times; ++i) Inventory::I()->ntf_shop_item_upgraded(type);
    }
    static int level(ShopDef::SHOP_ITEM_TYPE type) { return Inventory::I()->get_num_times_item_upgraded(type); }
    static Box sprite(const char* name) { return GUISkin::Skin()->Rect(name); }
    static Box hardEdge(const char* name) { return GUISkin::Skin()->RectHardEdge(name); }
    // Whether the not-enough-stars message was asked for.
    bool notEnoughMoneyRequested() const {
        return ModalViewMessageController::I()->getActiveType() == ModalViewMessageController::NOT_ENOUGH_MONEY;
    }

    Page* page = nullptr;
};
