#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "game/shop/GetStarsMenu.h"
#include "game/shop/ShopItem.h"
#include "game/shop/ShopMenu.h"
#include "game/shop/ShopStarsItem.h"
#include "game/shop/StoreManager.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/shop/ShopPageFixture.h"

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

// Every description of the star offers stands at least 9 pixels high from its capitals' tops to its letters'
// feet, in black on its row, left of the row's button. They share the scale that fits the longest, one line of
// 41 letters, into its row's box; with spaces as wide as the font's base they stood 5 to 7 pixels high.
TEST_F(GetStarsPageDrawTest, TheOffersDescriptionsCanBeRead) {
    StoreManager::I()->IsOnline = true;
    build();
    const eng::Image frame = shoot("get_stars_page");
    int seen = 0;
    for (ShopStarsItem* row : page->getRows()) {
        GUIControl* background = row->getBackground();
        const Vector2 size = background->Size();
        const Vector2 topLeft = background->LocalToWorld(size * Vector2(0.31f, 0.65f));
        const Vector2 bottomRight = background->LocalToWorld(size * Vector2(0.7f, 0.2225f));
        if (bottomRight.y < 0.f || topLeft.y > 959.f) continue; // scrolled out of the frame
        int first = -1, last = -1;
        for (int y = std::max(0, 959 - static_cast<int>(topLeft.y)); y < std::min(960, 959 - static_cast<int>(bottomRight.y)); ++y)
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x) {
                const uint8_t* p = frame.pixel(x, y);
                if (p[0] >= 50 || p[1] >= 50 || p[2] >= 50) continue;
                if (first < 0) first = y;
                last = y;
                break;
            }
        ASSERT_GE(first, 0) << "no description in row " << seen;
        EXPECT_GE(last - first + 1, 9) << "row " << seen;
        ++seen;
    }
    EXPECT_GE(seen, 2);
}

} // namespace
