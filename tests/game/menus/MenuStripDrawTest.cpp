#include <gtest/gtest.h>

#include <string>

#include "game/menus/TopMenuArrow.h"
#include "game/menus/TopMenuArrowsController.h"
#include "game/menus/TopMenuArrowsNY.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/engine/Files.h"
#include "runtime/engine/Image.h"
#include "tests/game/menus/MenuStripFixture.h"

namespace {

// The in-game menu drawn at 640 x 960 from the generated atlas, saved for a person to look at.
class MenuStripDrawTest : public MenuStripFixture {
protected:
    // Clear of the generated sprites' frames and labels.
    static constexpr float FX = 0.2f, FY = 0.85f;

    void SetUp() override {
        drawing = true;
        drawWidth = 640;
        drawHeight = 960;
        MenuStripFixture::SetUp();
        ASSERT_TRUE(atlas.loadPng(eng::Files::get()->readAll("GuiAtlas_ingameHD.png")));
    }
    // The generated sprite's colour at the fraction (from its top-left).
    const uint8_t* sprite(const char* name, float fx = FX) const {
        const Box r = GUISkin::Skin()->Rect(name);
        return atlas.pixel(static_cast<int>((r.left + fx * (r.right - r.left)) * atlas.width()),
                           static_cast<int>((r.top + FY * (r.bottom - r.top)) * atlas.height()));
    }
    // The frame's pixel showing that fraction of a control whose pivot stands at the screen point.
    static const uint8_t* at(const eng::Image& frame, GUIControl* c, const Vector2& screen, float fx = FX) {
        const Vector2 size = c->Size();
        const float x = screen.x - c->Pivot().x * size.x + fx * size.x;
        const float y = screen.y - c->Pivot().y * size.y + (1.f - FY) * size.y;
        return frame.pixel(static_cast<int>(x), 960 - static_cast<int>(y));
    }
    static void expectShade(const uint8_t* got, const uint8_t* spriteColour, float shade, const char* what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], spriteColour[i] * shade, 5) << what << " channel " << i;
    }
    static bool black(const uint8_t* p) { return p[0] < 8 && p[1] < 8 && p[2] < 8; }
    GUIControl* tab(int page) { return top()->getTabs()[page]; }
    // A tab's pivot on the screen: the top layer moves it.
    Vector2 tabAt(int page) { return tab(page)->Position() + topLayer()->Position(); }
    const uint8_t* arrowPixel(const eng::Image& frame, TopMenuArrow* a) {
        GUIControl* arrow = a->getView()->getArrow();
        // Its middle stands between two tabs.
        return at(frame, arrow, arrow->Position(), 0.5f);
    }

    eng::Image atlas;
};

TEST_F(MenuStripDrawTest, ThePauseMenuOnTheGoalsPage) {
    open(MenuItem::MENU_MISSIONS, MenuLogicController::GAME_PAUSED)->enableMenuInteraction();
    const eng::Image frame = shoot("menu_pause_goals");
    expectShade(at(frame, tab(1), tabAt(1)), sprite("top menu/topmenu_goals"), 1.f, "centre tab");
    expectShade(at(frame, tab(0), tabAt(0), 0.8f), sprite("top menu/topmenu_stats", 0.8f), 0.5f, "left tab");
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 0.5f, "right tab");
    BottomMenu* bar = bottom();
    expectShade(at(frame, bar->getPlayButton(), bar->getPlayButton()->Position()), sprite("score menu/btn_play"), 1.f,
                "play");
    expectShade(at(frame, bar->getHeadstartButton(), bar->getHeadstartButton()->Position()),
                sprite("score menu/btn_headstart_state1"), 0.5f, "head start");
    expectShade(at(frame, bar->getContinueButton(), bar->getContinueButton()->Position()),
                sprite("score menu/btn_continue_state1"), 0.5f, "continue");
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_TRUE(black(arrowPixel(frame, arrows->getLeft())));
    EXPECT_TRUE(black(arrowPixel(frame, arrows->getRight())));
}

TEST_F(MenuStripDrawTest, TheGameOverMenuOnTheScorePageWithBothArrows) {
    open(MenuItem::MENU_SCORE);
    finishScorePage();
    strip()->enableMenuInteraction();
    frames(12);
    const eng::Image frame = shoot("menu_gameover_score");
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 1.f, "centre tab");
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_FALSE(black(arrowPixel(frame, arrows->getLeft())));
    EXPECT_FALSE(black(arrowPixel(frame, arrows->getRight())));
}

TEST_F(MenuStripDrawTest, ATurnStoppedHalfway) {
    open(MenuItem::MENU_SCORE)->enableMenuInteraction();
    strip()->ntf_curl_begin();
    strip()->curl(-0.5f);
    const eng::Image frame = shoot("menu_turn_halfway");
    EXPECT_EQ(tabAt(2), Vector2(160, tab(2)->Position().y)) << "the shown tab a quarter screen to the left";
    expectShade(at(frame, tab(2), tabAt(2)), sprite("top menu/topmenu_score"), 1.f, "the page's tab");
    expectShade(at(frame, tab(3), tabAt(3)), sprite("top menu/topmenu_shop"), 0.5f, "the neighbour's tab");
    TopMenuArrowsNY* arrows = TopMenuArrowsController::I()->getArrows();
    EXPECT_FALSE(arrows->getRight()->getView()->getArrow()->Visible()) << "a turn hides the arrows";
}

} // namespace
