/*
 * Plays touches at the strip of menu pages frame by frame and checks which page is active, where
 * the layers stand and how often the swipe sound was heard. Page types double as indexes: page t
 * sits at t * W on the pages layer, which stands at -t * W while that page shows, and the top
 * layer travels half as far. Pages are built on demand, so tests also check what exists before and
 * after a turn or a request. The last test follows a touch receiver instead and checks when it
 * lets go of its forwarder.
 */
#include "game/menus/MenuMenu.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/menus/MenuLogicController.h"
#include "game/menus/TouchController_menu2.h"
#include "game/platform/AndroidCommunication.h"
#include "game/run/VXTouchDispatcher.h"
#include "game/shop/StoreManager.h"
#include "tests/game/menus/MenuStripFixture.h"

namespace {

using MenuMenuTest = MenuStripFixture;

const char* const kSwipe = "menu_swipe.OGG";

// A finger's path: put down at the first point, moved through the others with the given number
// of frames after each, lifted at the last.
struct Drag {
    const char* name;
    MenuItem::MENU_TYPE page;
    // Must not be empty: the first entry is the touch down and the last also gives the x of the
    // lift. With a single entry the finger never moves.
    std::vector<std::pair<float, int>> path; // x, frames after reaching it
    // Used for the first move alone; later moves are back at 240, so only the first step can make
    // a drag look vertical.
    float y2;                                // the y of the second point; 240 keeps the drag level
    MenuItem::MENU_TYPE result;
    int sounds;
};

// One point per frame, both ends included: steady(200, 100, -10) gives the 11 points 200, 190 ...
// 100. The step must be non-zero and point from the start to the end; with the wrong sign the path
// comes out empty, and held and thenBack need a last point.
std::vector<std::pair<float, int>> steady(float from, float to, float step) {
    std::vector<std::pair<float, int>> path;
    for (float x = from; step > 0 ? x <= to : x >= to; x += step) path.emplace_back(x, 1);
    return path;
}

// Replaces the wait at the last point and adds no point, so the finger rests there before whatever
// follows, be it the lift or more moves.
std::vector<std::pair<float, int>> held(std::vector<std::pair<float, int>> path, int frames) {
    path.back().second = frames;
    return path;
}

// Moves to the right, so it reverses a leftward drag: from 100 by 20 it adds the ten points 102 to
// 120. Applied after held, the wait stays at the turning point.
std::vector<std::pair<float, int>> thenBack(std::vector<std::pair<float, int>> path, float by) {
    const float last = path.back().first;
    for (float d = 2; d <= by; d += 2) path.emplace_back(last + d, 1);
    return path;
}

TEST_F(MenuMenuTest, ADragTurnsOnlyWhenLongEnoughStillMovingAndTowardsANeighbour) {
    using MT = MenuItem;
    // The same 100 points of travel turn the page when released in motion, but not after a rest of
    // 400 frames or a 20 point reversal. In the upward row the first move is 3 across and 30 along
    // y, and the 40 points to the left that follow no longer count.
    const Drag drags[] = {
        {"a tap", MT::MENU_MISSIONS, {{160, 0}}, 240, MT::MENU_MISSIONS, 0},
        {"under the minimum drag", MT::MENU_MISSIONS, steady(160, 154, -1), 240, MT::MENU_MISSIONS, 0},
        {"left, still moving", MT::MENU_MISSIONS, steady(200, 100, -10), 240, MT::MENU_SCORE, 1},
        {"right, still moving", MT::MENU_MISSIONS, steady(100, 200, 10), 240, MT::MENU_STATS, 1},
        {"left, held still at release", MT::MENU_MISSIONS, held(steady(200, 100, -10), 400), 240, MT::MENU_MISSIONS, 1},
        {"left, then back a little", MT::MENU_MISSIONS, thenBack(held(steady(200, 100, -10), 60), 20), 240, MT::MENU_MISSIONS, 1},
        {"right with no page on the left", MT::MENU_STATS, steady(100, 200, 10), 240, MT::MENU_STATS, 1},
        {"left with no page on the right", MT::MENU_XMAS, steady(200, 100, -10), 240, MT::MENU_XMAS, 1},
        {"mainly upwards", MT::MENU_MISSIONS, {{160, 0}, {163, 0}, {120, 1}}, 270, MT::MENU_MISSIONS, 0},
        // The return target is the start; the sound needs more than 4 points (1 % of 400) to go.
        {"3 points held", MT::MENU_MISSIONS, held(steady(160, 157, -1), 400), 240, MT::MENU_MISSIONS, 0},
        {"6 points held", MT::MENU_MISSIONS, held(steady(160, 154, -1), 400), 240, MT::MENU_MISSIONS, 1},
    };
    for (const Drag& d : drags) {
        SCOPED_TRACE(d.name);
        open(d.page);
        down(d.path.front().first);
        frames(d.path.front().second);
        // Starts at 1 because the first point was already used for the touch down.
        for (size_t i = 1; i < d.path.size(); ++i) {
            move(d.path[i].first, i == 1 ? d.y2 : 240.f);
            frames(d.path[i].second);
        }
        up(d.path.back().first);
        // Time for the strip to glide home; the positions below are compared exactly, so it has to
        // have stopped on the page and not just near it.
        frames(120);
        EXPECT_EQ(strip()->getActiveMenu(), d.result);
        EXPECT_EQ(pagesLayer()->Position(), Vector2(-d.result * W, 0)) << "lands exactly";
        EXPECT_EQ(topLayer()->Position(), Vector2(-d.result * W / 2, 0));
        // The expected number is for this drag alone, not a running total over the rows.
        EXPECT_EQ(played(kSwipe), d.sounds);
    }
}

// From 240 to 80 the finger travels 160 points, and the strip goes from -W to -2 * W. The touch
// stays down throughout, so this is the dragged position and not the result of a turn.
TEST_F(MenuMenuTest, HalfAScreenOfFingerTravelIsAFullPage) {
    open(MenuItem::MENU_MISSIONS);
    down(240);
    for (float x = 230; x >= 80; x -= 10) {
        move(x);
        frames(1);
    }
    // The strip trails the finger, so it gets time to catch up before its position is read.
    frames(400);
    EXPECT_NEAR(pagesLayer()->Position().x, -W - W, 0.01f);
    EXPECT_NEAR(topLayer()->Position().x, -W / 2 - W / 2, 0.01f);
    // Another 80 points would be half a page more at the same rate; the strip has to stop at the
    // neighbour.
    move(0);
    frames(100);
    EXPECT_NEAR(pagesLayer()->Position().x, -2 * W, 1e-4f) << "never beyond the neighbour";
}

TEST_F(MenuMenuTest, PagesAreBuiltWhenTheyBecomeNeighbours) {
    using MT = MenuItem;
    open(MT::MENU_MISSIONS);
    const MT::MENU_TYPE built[] = {MT::MENU_STATS, MT::MENU_MISSIONS, MT::MENU_BOTTOM, MT::MENU_TOP};
    for (MT::MENU_TYPE t : built) EXPECT_TRUE(strip()->doesMenuExist(t)) << t;
    for (int t = MT::MENU_SCORE; t <= MT::MENU_XMAS; ++t)
        EXPECT_FALSE(strip()->doesMenuExist(static_cast<MT::MENU_TYPE>(t))) << t;
    // The touch down alone is enough to build the page on the right, before any movement, so a
    // drag has something to pull in. The page after that one stays unbuilt.
    down(160);
    EXPECT_TRUE(strip()->doesMenuExist(MT::MENU_SCORE)) << "a turn begins";
    EXPECT_FALSE(strip()->doesMenuExist(MT::MENU_SHOP));
    up(160);
    frames(60);

    // A jump over several pages builds those in between as well and arrives without any frame
    // being run.
    strip()->request_show_menu_page(MT::MENU_XMAS);
    for (int t = MT::MENU_STATS; t <= MT::MENU_XMAS; ++t)
        EXPECT_TRUE(strip()->doesMenuExist(static_cast<MT::MENU_TYPE>(t))) << t;
    EXPECT_EQ(strip()->getActiveMenu(), MT::MENU_XMAS);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-5 * W, 0));
    EXPECT_EQ(topLayer()->Position(), Vector2(-5 * W / 2, 0));
    for (int t = MT::MENU_STATS; t <= MT::MENU_XMAS; ++t) {
        MenuItem* page = strip()->findMenu(static_cast<MT::MENU_TYPE>(t));
        EXPECT_EQ(page->getHolder()->Position(), Vector2(t * W, 0)) << t;
        EXPECT_EQ(page->getHolder()->Parent(), pagesLayer()) << t;
    }
    EXPECT_EQ(bottom()->getHolder()->Parent(), strip()->getHolder()->Children.Get(2));
    EXPECT_EQ(top()->getHolder()->Parent(), topLayer());

    strip()->request_show_menu_page(MT::MENU_SHOP);
    EXPECT_EQ(strip()->getActiveMenu(), MT::MENU_SHOP);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-3 * W, 0));
}

// Asking for a type that cannot be built costs one warning each, except MENU_NONE, which is passed
// over silently.
TEST_F(MenuMenuTest, TypesThatAreNoPageWarnAndMoveNothing) {
    using MT = MenuItem;
    open(MT::MENU_SCORE);
    for (MT::MENU_TYPE t : {MT::MENU_UNUSED, MT::MENU_XMAS_CALENDAR, MT::MENU_XMAS_DAY}) strip()->makeSureMenuExist(t);
    EXPECT_EQ(warnings("MenuMenu::", "createMenu", "menu type was not recognized"), 3);
    strip()->makeSureMenuExist(MT::MENU_NONE);
    EXPECT_EQ(warnings("MenuMenu::", "createMenu", "menu type was not recognized"), 3);
    // Walking past the last page would leave the strip showing nothing.
    for (MT::MENU_TYPE t : {MT::MENU_UNUSED, MT::MENU_BOTTOM, MT::MENU_NONE, static_cast<MT::MENU_TYPE>(12)}) {
        // MENU_BOTTOM is refused too, although it is built along with the pages: existing is not
        // enough to be shown as a page.
        strip()->request_show_menu_page(t);
        EXPECT_EQ(strip()->getActiveMenu(), MT::MENU_SCORE) << t;
        EXPECT_EQ(pagesLayer()->Position(), Vector2(-2 * W, 0)) << t;
    }
}

// The services' wait screen turns page turning off when a purchase starts and back on at its end.
TEST_F(MenuMenuTest, APurchaseDuringADragKeepsTheGetStarsPageUp) {
    open(MenuItem::MENU_GET_STARS);
    down(200);
    for (float x = 190; x >= 150; x -= 10) {
        move(x);
        frames(1);
    }
    // From here the moves must be ignored. The finger goes on to 40, 160 points from where it
    // started, which would otherwise be a full page.
    StoreManager::Instance()->Buy("stars_2500");
    for (float x = 140; x >= 40; x -= 10) {
        move(x);
        frames(1);
    }
    up(40);
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_GET_STARS);
    StoreManager::Instance()->OnCancel("stars_2500");
    EXPECT_TRUE(menuState->isCurlEnabled());
    // A plain tap after turning is allowed again, to show that no offset is left over from the
    // interrupted drag.
    down(160);
    up(160);
    frames(120);
    EXPECT_EQ(strip()->getActiveMenu(), MenuItem::MENU_GET_STARS);
    EXPECT_EQ(pagesLayer()->Position(), Vector2(-4 * W, 0)) << "the next turn starts from where it stood";
    // Deleted here so that neither instance carries over into the next test.
    delete StoreManager::existing();
    delete AndroidCommunication::existing();
}

// Lets the test reach the receiver's forwarder.
struct ReceiverProbe : TouchController_menu2 {
    VXTouchDispatcher* forwarder() const { return mTouchDispatcher; }
};

// First the whole strip goes away while a touch is down, and the rest of that touch must pass
// without harm. Then a single receiver shows the rule behind it: goDisable drops the forwarder at
// once when idle, but during a drag only at the touch end.
TEST_F(MenuMenuTest, TheForwarderOutlivesARemovalDuringItsOwnDispatch) {
    open(MenuItem::MENU_MISSIONS);
    // The strip deleted in the frame after a drag, the touch still down.
    down(200);
    move(150);
    frames(1);
    MenuViewController::I()->request_show_ingame_menu();
    move(100);
    up(100);
    frames(2);

    open(MenuItem::MENU_MISSIONS);
    auto* receiver = new ReceiverProbe();
    receiver->enable();
    VXTouchDispatcher* forwarder = receiver->forwarder();
    ASSERT_TRUE(eng::TouchDispatcher::get()->isRegistered(forwarder));
    receiver->goDisable();
    EXPECT_FALSE(eng::TouchDispatcher::get()->isRegistered(forwarder)) << "idle: at once";
    receiver->enable();
    down(300, 100);
    receiver->goDisable();
    EXPECT_NE(receiver->forwarder(), nullptr) << "dragging: at the touch end";
    up(300, 100);
    EXPECT_EQ(receiver->forwarder(), nullptr);
    // The forwarder is already gone by now, and disabling again must not warn about it.
    receiver->disable();
    EXPECT_EQ(warnings("TouchController_menu2::", "disable", "mTouchDispatcher == NULL"), 0);
    delete receiver;
    frames(1);
}

} // namespace
