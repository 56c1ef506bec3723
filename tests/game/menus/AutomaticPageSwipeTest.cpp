#include "game/menus/AutomaticPageSwipe.h"

#include <gtest/gtest.h>

#include "game/run/ComboPoints.h"
#include "tests/game/menus/MenuStripFixture.h"

namespace {

using AutomaticPageSwipeTest = MenuStripFixture;

// The updates the turn took, the strip's x after each.
std::vector<float> runTurn() {
    std::vector<float> xs;
    for (int i = 0; i < 40 && AutomaticPageSwipe::I()->active(); ++i) {
        MenuViewController::I()->update();
        AutomaticPageSwipe::I()->update();
        xs.push_back(MenuViewController::I()->getMenu()->getHolder()->Children.Get(0)->Position().x);
    }
    return xs;
}

TEST_F(AutomaticPageSwipeTest, ItEasesOnePageInThirteenMovesAndFifteenUpdates) {
    open(MenuItem::MENU_MISSIONS);
    AutomaticPageSwipe::I()->request_swipe_right();
    ASSERT_TRUE(AutomaticPageSwipe::I()->active());
    MenuViewController::I()->update();
    AutomaticPageSwipe::I()->update();
    AutomaticPageSwipe::I()->request_swipe_right(); // ignored while it runs
    std::vector<float> xs = runTurn();
    ASSERT_EQ(xs.size(), 14u) << "15 updates in all";
    // Moves 1 to 13, each further right than the last, from the start to exactly one page on.
    for (int i = 1; i < 13; ++i) EXPECT_LT(xs[i], xs[i - 1]) << i;
    EXPECT_GT(xs[0], -W - 0.05f * W) << "the ease starts slowly";
    EXPECT_EQ(xs[12], -2 * W);
    EXPECT_EQ(xs[13], -2 * W);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_FALSE(AutomaticPageSwipe::I()->active());
    frames(20);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE) << "the second request was dropped";
    EXPECT_EQ(played("menu_swipe.OGG"), 0);
}

TEST_F(AutomaticPageSwipeTest, WithPageTurningOffItStillTurnsAndLeavesEveryPageDeactivated) {
    // A long count keeps the score page that the turn builds from handing the menu back meanwhile.
    ComboPoints::I()->ntf_gotComboPoints(100000);
    open(MenuItem::MENU_MISSIONS)->enableMenuInteraction();
    menuState->disableCurl();
    strip()->enableMenuInteraction();
    ASSERT_TRUE(bottom()->getPlayButton()->Enabled());
    AutomaticPageSwipe::I()->request_swipe_right();
    runTurn();
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-2 * W, 0));
    EXPECT_FALSE(menuState->isCurlEnabled());
    EXPECT_FALSE(bottom()->getPlayButton()->Enabled());
}

TEST_F(AutomaticPageSwipeTest, AFingerPutDownDuringTheTurnDoesNotDragTheStrip) {
    open(MenuItem::MENU_MISSIONS);
    AutomaticPageSwipe::I()->request_swipe_right();
    frames(3);
    down(200);
    for (float x = 210; x <= 300; x += 10) {
        move(x);
        frames(1);
    }
    up(300);
    runTurn();
    frames(60);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-2 * W, 0));
    EXPECT_EQ(played("menu_swipe.OGG"), 0);
}

// A finger that stays still gets no move to cancel its drag; it must not pull the strip back.
TEST_F(AutomaticPageSwipeTest, AFingerHeldStillDuringTheTurnLeavesTheStripOnTheNewPage) {
    open(MenuItem::MENU_MISSIONS);
    AutomaticPageSwipe::I()->request_swipe_right();
    frames(3);
    down(200);
    runTurn();
    frames(30);
    up(200);
    frames(60);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-2 * W, 0));
}

} // namespace
