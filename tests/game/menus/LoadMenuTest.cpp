/*
 * Checks the loading screen: which tip it picks, how its progress bar moves, and which fish it
 * shows. The tip is drawn and the fish chosen while the menu is constructed, so each test scripts
 * the random source and stored settings first and builds the menu afterwards. Progress is then set
 * by calls on the finished menu, which change the middle bar layer's texture window.
 */
#include "game/menus/LoadMenu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "game/level/TovikTypeController.h"
#include "game/platform/AndroidLocalization.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Store.h"
#include "runtime/system/Random.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

class LoadMenuTest : public MenuFixture {
protected:
    void TearDown() override {
        // The override is shared by the whole program, so it is removed here to keep a scripted
        // value out of later tests.
        sys::Random::override32(nullptr);
        MenuFixture::TearDown();
    }
    void scriptDraw(uint32_t r) {
        // Every draw returns the same number, captured by value so that it outlives this call.
        sys::Random::override32([r] { return r; });
    }
    // The bar layers and the fish, in drawing order, then the two tip holders.
    static GUIControl* child(LoadMenu& menu, int i) { return menu.getHolder()->Children.Get(i); }
};

TEST_F(LoadMenuTest, TheTipComesFromTheDrawModuloAHundredScaledToTheTipCount) {
    const struct {
        uint32_t r;
        int tip;
    } rows[] = {{0, 0}, {100, 0}, {50, 14}, {51, 14}, {52, 14}, {53, 14}, {54, 15}, {99, 27}, {4294967295u, 26}, {7, 1}};
    // The tip is (r % 100) * 28 / 100, rounded down: 53 gives 14.84 and so 14, 54 gives 15.12 and
    // so 15, and 99 gives 27, the last tip. The largest draw leaves 95, hence 26; read as a signed
    // number it would be -1 and miss that row.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.r);
        scriptDraw(row.r);
        LoadMenu menu;
        const std::string key = "TXT__LOADING" + std::to_string(row.tip);
        const std::vector<std::string> shown = textsUnder(menu.getHolder());
        const std::vector<std::string> expected = {AndroidLocalization::I()->get(key + "_PART_A"),
                                                   AndroidLocalization::I()->get(key + "_PART_B")};
        EXPECT_EQ(shown, expected);
        // Keeps the comparison above from passing on two empty texts.
        EXPECT_FALSE(expected[0].empty());
    }
}

TEST_F(LoadMenuTest, TheMiddleLayerShowsAHalfWidthWindowSlidingLeftWithProgress) {
    scriptDraw(1);
    LoadMenu menu;
    ASSERT_EQ(menu.getHolder()->Children.Count(), 6);
    const Box full = GUISkin::Skin()->Rect("top menu/progressbar_layer02");
    const float w = full.right - full.left;
    const struct {
        float progress;
        float windowLeft; // in widths from the sprite's left edge
    } rows[] = {{0.f, 0.5f}, {0.5f, 0.25f}, {1.f, 0.f}, {-1.f, 0.5f}, {2.f, 0.f}, {0.25f, 0.375f}};
    // The window's left edge is (1 - progress) / 2 of the sprite's width, with progress held
    // between 0 and 1. At 0.25 the window runs from 0.375 to 0.875; -1 acts as 0 and 2 acts as 1.
    GUIControl* layer2 = child(menu, 1);
    const Vector2 size = layer2->Size.Get();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.progress);
        menu.request_show_loadProgress(row.progress);
        const Box b = layer2->TextureBox.Get();
        EXPECT_NEAR(b.left, full.left + row.windowLeft * w, 1e-6f);
        EXPECT_NEAR(b.right, full.left + (row.windowLeft + 0.5f) * w, 1e-6f);
        EXPECT_EQ(b.top, full.top);
        EXPECT_EQ(b.bottom, full.bottom);
        EXPECT_EQ(layer2->Size.Get(), size) << "the quad keeps the whole sprite's size";
    }
    EXPECT_EQ(child(menu, 0)->TextureBox.Get(), GUISkin::Skin()->Rect("top menu/progressbar_layer01"));
    EXPECT_EQ(child(menu, 2)->TextureBox.Get(), GUISkin::Skin()->Rect("top menu/progressbar_layer03"));
    EXPECT_EQ(child(menu, 3)->TextureBox.Get(), GUISkin::Skin()->Rect("top menu/progressbar_fish"));
    EXPECT_EQ(child(menu, 1)->Position.Get(), Vector2(160, 240));
}

TEST_F(LoadMenuTest, TheSecondCharacterGetsTheDarorFish) {
    // The existing controller is dropped so that the menu works with a new one, which takes up the
    // type stored below.
    delete TovikTypeController::existing();
    eng::Store::get()->setInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", 1);
    scriptDraw(3);
    LoadMenu menu;
    EXPECT_EQ(child(menu, 3)->TextureBox.Get(), GUISkin::Skin()->Rect("top menu/progressbar_fish_daror"));
    EXPECT_EQ(textsUnder(menu.getHolder()).size(), 2u);
}

} // namespace
