#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "game/shop/GetStarsMenu.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenu.h"
#include "game/shop/ShopStarsItem.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/shop/ShopPageFixture.h"
#include "tests/support/InkLine.h"
#include "tests/support/SceneProbe.h"

// The shop pages drawn at 640 x 960 from the generated atlas, saved for a person to look at.
namespace {

template <class Page, MenuItem::MENU_TYPE Type>
class ShopPagesDraw : public ShopPageFixture<Page, Type> {
protected:
    void SetUp() override {
        this->drawing = true;
        this->drawWidth = 640;
        this->drawHeight = 960;
        ShopPageFixture<Page, Type>::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    }
    // The generated sprite's colour at a fraction of it, x from the left and y from the bottom, where
    // neither its frame nor its label lies.
    const uint8_t* sprite(const char* name, float fx = 0.2f, float fy = 0.1f) const {
        const Box r = GUISkin::Skin()->Rect(name);
        return atlas.pixel(static_cast<int>((r.left + fx * (r.right - r.left)) * atlas.width()),
                           static_cast<int>((r.bottom - fy * (r.bottom - r.top)) * atlas.height()));
    }
    // The frame's pixel at a fraction of the control, from its lower-left corner.
    static const uint8_t* at(const eng::Image& frame, GUIControl* c, float fx = 0.2f, float fy = 0.1f) {
        return atWorld(frame, c->LocalToWorld(c->Size() * Vector2(fx, fy)));
    }
    static const uint8_t* atWorld(const eng::Image& frame, const Vector2& p) {
        return frame.pixel(static_cast<int>(p.x), 959 - static_cast<int>(p.y));
    }
    static void expectShade(const uint8_t* got, const uint8_t* spriteColour, float shade, const std::string& what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], spriteColour[i] * shade, 5) << what << " channel " << i;
    }
    // The menus' own font, as in the run's scene with its menu up.
    void withTheMenusFont() {
        delete SceneController::existing();
        (new SceneProbe())->set(SCENES::SCENE_GAME);
        this->menuState->set(MenuLogicController::GAMEOVER);
    }
    static bool same(const uint8_t* a, const uint8_t* b) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(a[i] - b[i]) > 5) return false;
        return true;
    }

    eng::Image atlas;
};

using ShopPageDrawTest = ShopPagesDraw<ShopMenu, MenuItem::MENU_SHOP>;
using GetStarsPageDrawTest = ShopPagesDraw<GetStarsMenu, MenuItem::MENU_GET_STARS>;

TEST_F(ShopPageDrawTest, RowsAlternateTheirBackgroundsAreClippedAndShowTheirMarks) {
    upgrade(ShopDef::POWERUP_DESTRUCTIVE, 2);
    build();
    page->activate();
    page->update();
    const eng::Image frame = shoot("shop_page");

    ShopItem* first = page->findRow(ShopDef::POWERUP_DESTRUCTIVE);
    ShopItem* second = page->findRow(ShopDef::POWERUP_SHRINK);
    expectShade(at(frame, first->getBackground()), sprite("score menu/box_tovik"), 1.f, "first row");
    expectShade(at(frame, second->getBackground()), sprite("score menu/box_beige"), 1.f, "second row");

    for (int i = 0; i < 4; ++i) {
        const std::string mark = "shop menu/upgrade_level" + std::to_string(i) + (i < 2 ? "_state2" : "_state1");
        expectShade(at(frame, first->getLevelMarks()[i], 0.5f, 0.15f), sprite(mark.c_str(), 0.5f, 0.15f), 1.f, mark);
    }

    // Every row's picture where its point lies: drawn inside the area, nowhere below it.
    GUIControl* area = page->getScrollArea();
    const float bottom = area->LocalToWorld(Vector2(0.f, 0.f)).y;
    int inside = 0, below = 0;
    for (ScrollItem* entry : page->getListed()) {
        auto* row = dynamic_cast<ShopItem*>(entry);
        if (!row) continue;
        GUIControl* background = row->getBackground();
        const float y = background->LocalToWorld(background->Size() * Vector2(0.2f, 0.1f)).y;
        if (y < 0.f) break;
        const bool tovik = background->TextureBox() == hardEdge("score menu/box_tovik");
        const uint8_t* colour = sprite(tovik ? "score menu/box_tovik" : "score menu/box_beige");
        if (y > bottom + 2.f) {
            ++inside;
            EXPECT_TRUE(same(at(frame, background), colour)) << "a row inside the area, at " << y;
        } else if (y < bottom - 2.f) {
            ++below;
            EXPECT_FALSE(same(at(frame, background), colour)) << "a row below the area, at " << y;
        }
    }
    EXPECT_GE(inside, 2);
    EXPECT_GE(below, 1);
}

TEST_F(GetStarsPageDrawTest, TheOfflineCoverHalvesTheBox) {
    StoreManager::I()->IsOnline = true;
    build();
    const eng::Image online = shoot("get_stars_page");
    expectShade(at(online, page->getRows()[0]->getBackground()), sprite("score menu/box_beige"), 1.f, "like row");

    StoreManager::I()->IsOnline = false;
    const eng::Image offline = shoot("get_stars_page_offline");
    GUIControl* box = page->getBox();
    for (const Vector2& f : {Vector2(0.3f, 0.2f), Vector2(0.7f, 0.8f)}) {
        expectShade(at(offline, box, f.x, f.y), sprite("score menu/box_boarder", f.x, f.y), 0.5f, "box under the cover");
    }
}

// Every description of the star offers, in the menus' own font, stands at least 12 pixels high from its letters'
// tops to their feet, in black on its row, left of the row's button, as do its amount and price above it; "Like us on Facebook" and "Earn lots of
// Stars for FREE!" have no letter below the line, so theirs is the capitals' height. They share the scale that fits
// the longest, one line of 41 letters, into its row's box: in the face the menus had, 9 to 10 pixels.
TEST_F(GetStarsPageDrawTest, TheOffersDescriptionsCanBeRead) {
    StoreManager::I()->IsOnline = true;
    withTheMenusFont();
    build();
    const eng::Image frame = shoot("get_stars_page");
    const auto black = [](const uint8_t* p) { return p[0] < 50 && p[1] < 50 && p[2] < 50; };
    GUIControl* box = page->getBox();
    const float boxBottom = box->LocalToWorld(Vector2(0.f, 0.f)).y, boxTop = box->LocalToWorld(box->Size()).y;
    int seen = 0;
    for (ShopStarsItem* row : page->getRows()) {
        GUIControl* background = row->getBackground();
        const float bottom = background->LocalToWorld(Vector2(0.f, 0.2225f * background->Size().y)).y;
        const float top = background->LocalToWorld(Vector2(0.f, 0.65f * background->Size().y)).y;
        if (bottom < boxBottom || top > boxTop) continue; // scrolled out of the list's clipped area
        const int height = firstInkLine(frame, background, Vector2(0.31f, 0.2225f), Vector2(0.75f, 0.65f), black);
        EXPECT_GE(height, 12) << "row " << seen;
        EXPECT_LE(height, 40) << "row " << seen; // one line, not the row's frame
        // The amount and the price in its title bar.
        GUIControl* bar = row->getTitleBar();
        const auto white = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
        EXPECT_GE(firstInkLine(frame, bar, Vector2(0.03f, 0.1f), Vector2(0.36f, 0.9f), white), 12) << "row " << seen;
        if (!row->getPriceText().empty()) { // the offer wall's, from a store that has none here
            EXPECT_GE(firstInkLine(frame, bar, Vector2(0.56f, 0.1f), Vector2(0.94f, 0.9f), black), 12) << "row " << seen;
        }
        ++seen;
    }
    EXPECT_GE(seen, 3);
}

// A power-up's button reads UPGRADE, white on the button, its capitals at least 12 pixels high, whole inside the
// page's clipped list; at the face's own width it stood 10 to 11.
TEST_F(ShopPageDrawTest, TheUpgradeButtonsCaptionCanBeRead) {
    withTheMenusFont();
    build();
    page->activate();
    page->update();
    const eng::Image frame = shoot("shop_page_in_the_menus_font");
    ShopItem* row = page->findRow(ShopDef::POWERUP_DESTRUCTIVE);
    ASSERT_NE(row, nullptr);
    VXButton* button = row->getButton();
    EXPECT_GE(firstInkLine(frame, button, Vector2(0.1f, 0.1f), Vector2(0.9f, 0.9f), captionWhite), 12);
    // The button's right edge is within the list, which would cut a caption that went beyond it.
    GUIControl* area = page->getScrollArea();
    EXPECT_LE(button->LocalToWorld(button->Size()).x, area->LocalToWorld(area->Size()).x + 0.5f);
}

} // namespace
