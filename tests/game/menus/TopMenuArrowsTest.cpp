/*
 * Checks the arrows that turn the menu pages: the hit test of a single arrow, the delay before
 * they appear, the page turns they cause and their pulse. The hit test is called on plain touch
 * objects, while the other cases open a real menu strip and send it touches and frames. The
 * controller owns the way to the pair, and the pair lives as long as the strip it is placed in.
 * Being visible and being tappable are separate: a tap in the band works while the arrows are
 * hidden.
 */
#include "game/menus/TopMenuArrowsController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/TopMenuArrow.h"
#include "game/menus/TopMenuArrow_touch.h"
#include "game/menus/TopMenuArrowsNY.h"
#include "tests/game/menus/MenuStripFixture.h"

namespace {

class TopMenuArrowsTest : public MenuStripFixture {
protected:
    // Fetched anew on each call, since it becomes null once the strip is gone.
    static TopMenuArrowsNY* pair() { return TopMenuArrowsController::I()->getArrows(); }
    static bool shown(TopMenuArrow* a) { return a->getView()->getArrow()->Visible(); }
};

TEST_F(TopMenuArrowsTest, ATapCountsWhenItBeginsAndEndsInTheBandOutToTheEdge) {
    // r is 40 points (a tenth of 400); the band reaches a further 160 points out to the side.
    const TopMenuArrow_touch left(Vector2(80, 456));
    const TopMenuArrow_touch right(Vector2(240, 456));
    struct Case {
        const char* name;
        eng::Point begin, end;
        bool leftCounts, rightCounts;
    };
    // Both ends of the tap must lie within 40 points of the arrow in height and on its inner side,
    // and within 40 + 160 = 200 on its outer side. An end at 430 is 190 out from the right arrow
    // and counts, while 195 is 45 inward and does not. Likewise 410 is 46 below the centre and
    // fails, while 417 is 39 below and passes.
    const Case cases[] = {
        {"on the arrows", {80, 456}, {240, 456}, false, false},
        {"both on the left arrow", {80, 456}, {110, 420}, true, false},
        {"out at the left edge", {0, 490}, {-70, 417}, true, false},
        {"left arrow, then below the band", {80, 456}, {80, 410}, false, false},
        {"begun outside, ended on the arrow", {80, 300}, {80, 456}, false, false},
        {"both on the right arrow", {240, 456}, {275, 490}, false, true},
        {"out at the right edge", {320, 440}, {430, 456}, false, true},
        {"right arrow, then beyond the inner edge", {240, 456}, {195, 456}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(left.didClick(c.begin, c.end, ARROW_LEFT), c.leftCounts) << c.name;
        EXPECT_EQ(right.didClick(c.begin, c.end, ARROW_RIGHT), c.rightCounts) << c.name;
    }
}

TEST_F(TopMenuArrowsTest, ArrowsShowTwelveUpdatesAfterATurnOnlyAfterARunAndOnlyTowardsANeighbour) {
    using MT = MenuItem;
    using MLC = MenuLogicController;
    struct Case {
        const char* name;
        MLC::STATE state;
        MT::MENU_TYPE page;
        bool left, right;
    };
    const Case cases[] = {
        {"pause menu", MLC::GAME_PAUSED, MT::MENU_MISSIONS, false, false},
        {"game over, first page", MLC::GAMEOVER, MT::MENU_STATS, false, true},
        {"game over, middle page", MLC::GAMEOVER, MT::MENU_SCORE, true, true},
        {"game over, last page", MLC::GAMEOVER, MT::MENU_XMAS, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.page, c.state);
        finishScorePage();
        // The advent page turns interaction on itself as it opens; the count starts when it next comes on.
        strip()->disableMenuInteraction();
        strip()->enableMenuInteraction();
        // Eleven updates are one short of the delay, so both arrows must still be hidden whatever
        // neighbours the page has.
        frames(11);
        EXPECT_FALSE(shown(pair()->getLeft()));
        EXPECT_FALSE(shown(pair()->getRight()));
        frames(1);
        EXPECT_EQ(shown(pair()->getLeft()), c.left);
        EXPECT_EQ(shown(pair()->getRight()), c.right);
        EXPECT_EQ(pair()->getHolder()->Parent(), strip()->getHolder()->Children.Get(2));
    }
    // A drag hides them; they come back after the turn ends.
    down(200);
    EXPECT_TRUE(shown(pair()->getLeft())) << "a finger alone";
    // The last case left the final page open. Dragging from 200 to 150 pulls toward a page on the
    // right, which does not exist there, so the strip has to come back.
    move(150);
    frames(2);
    EXPECT_FALSE(shown(pair()->getLeft()));
    up(150);
    frames(1);
    EXPECT_FALSE(shown(pair()->getLeft()));
    // Long enough for the strip to settle and for the twelve updates of the delay to run again
    // after it.
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_XMAS) << "no page on the right: it returned";
    EXPECT_TRUE(shown(pair()->getLeft()));
    EXPECT_FALSE(shown(pair()->getRight()));
}

TEST_F(TopMenuArrowsTest, ATapInTheBandTurnsThePageEvenWhileTheArrowsAreHidden) {
    open(MenuItem::MENU_MISSIONS);
    ASSERT_FALSE(shown(pair()->getRight()));
    const Vector2 centre = pair()->getRight()->getView()->getCenterPos();
    // The offset of 40 goes outward, toward the screen's right edge, where the band extends beyond
    // the arrow.
    down(centre.x + 40, centre.y);
    up(centre.x + 40, centre.y);
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_SCORE);
    // The score page is third in the strip, so the layer is shifted by two page widths; the first
    // page, the statistics, stands at 0.
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-2 * W, 0));
    const Vector2 leftCentre = pair()->getLeft()->getView()->getCenterPos();
    down(leftCentre.x - 60, leftCentre.y);
    up(leftCentre.x - 60, leftCentre.y);
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_MISSIONS);
    strip()->request_show_menu_page(MenuItem::MENU_STATS);
    down(leftCentre.x, leftCentre.y);
    up(leftCentre.x, leftCentre.y);
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_STATS) << "no page on that side: it returns";
    EXPECT_EQ(pagesLayer()->Position(), Vector2(0, 0));
}

TEST_F(TopMenuArrowsTest, ASecondPairWarnsAndTheFirstStays) {
    open(MenuItem::MENU_SCORE);
    TopMenuArrowsNY* first = pair();
    // Announcing a touch controller again while a pair exists must not replace it, or pointers to
    // the first pair would be left dangling.
    TopMenuArrowsController::I()->ntf_touch_controller_created();
    EXPECT_EQ(warnings("TopMenuArrowsController::", "ntf_touch_controller_created",
                       " ARROWS DOES ALREADYT EXIST - DID YOU FORGET TO DELETE IT?"),
              1);
    EXPECT_EQ(pair(), first);
    MenuViewController::I()->request_show_ingame_menu();
    EXPECT_EQ(pair(), nullptr) << "the strip takes its arrows with it";
    // The point lies in the left arrow's band, but without a pair the answer has to be false
    // rather than a use of a null pointer.
    EXPECT_FALSE(TopMenuArrowsController::I()->touchEnd_didClickArrowLeft(eng::Point(0, 456)));
}

TEST_F(TopMenuArrowsTest, TheArrowPulsesFromHalfToFullBrightness) {
    open(MenuItem::MENU_SCORE)->enableMenuInteraction();
    // The arrows come on with the twelfth update, so the pulse is sampled only from then on.
    frames(12);
    GUIControl* arrow = pair()->getRight()->getView()->getArrow();
    // Each starts at the far end of the range, so the first sample already replaces what it
    // should.
    float lowest = 1.f, highest = 0.f;
    for (int i = 0; i < 63; ++i) {
        frames(1);
        // The pulse is read from the red channel because it dims the colour and leaves the alpha
        // alone.
        const float a = arrow->Colour().r / 255.f;
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        EXPECT_EQ(arrow->Colour().a, 255) << "the picture stays opaque";
    }
    EXPECT_NEAR(lowest, 0.5f, 0.01f);
    EXPECT_NEAR(highest, 1.f, 0.01f);
}

} // namespace
