/*
 * Sends scripted touches through the shared TouchDispatcher and checks which receiver ends up with
 * them: an item in an ItemMenu, or a plain layer that claims whatever comes to it. SetUp builds
 * the running scene, with the ground layer and the menu as children of one layer. The down, move
 * and up helpers then play one finger in GL coordinates. Results are read back from two counters,
 * taps for the item's callback and ground->began for touches the menu left alone, and from the
 * item's selected state.
 */
#include "runtime/engine/ItemMenu.h"

#include <gtest/gtest.h>
#include <string>

#include "runtime/engine/Director.h"
#include "runtime/engine/ImageItem.h"
#include "runtime/engine/Layer.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using eng::Point;

// A targeted receiver at priority 0 that claims every touch, without swallowing.
struct Ground : eng::Layer {
    int began = 0;
    Ground() { setTouchEnabled(true); }
    void registerWithTouchDispatcher() override { eng::TouchDispatcher::get()->addTargetedDelegate(this, 0, false); }
    bool touchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
};

// A 150 x 70 image, scaled by 2 inside a menu moved to (100, 200): it covers x 0 ... 300, y 130 ... 270.
class ItemMenuTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        ground = new Ground();
        layer->addChild(ground);
        // The layer holds its own reference after addChild, so this gives up the one from new and
        // leaves the layer as owner. The ground pointer stays valid as long as the layer keeps the
        // child.
        ground->release();
        menu = eng::ItemMenu::create();
        item = eng::ImageItem::create("android_quit_btn_yes.png", "android_quit_btn_cancel.png", [this] { ++taps; });
        item->setPosition(50, 0);
        item->setScale(2);
        menu->addItem(item);
        menu->setPosition(100, 200);
        layer->addChild(menu, 5);
        eng::Director::get()->runWithScene(scene);
        runFrames(1);
    }
    // GL points to the host's view pixels (origin top-left).
    static Point view(const Point& p) { return Point(p.x, 480 - p.y); }
    // All three helpers use touch id 1, so a test plays a single finger from down to up. The GL
    // point (150, 200) is sent as (150, 280), and the dispatcher has to turn it back before
    // testing for hits.
    void down(const Point& p) { eng::TouchDispatcher::get()->touchBegan(1, view(p)); }
    void move(const Point& p) { eng::TouchDispatcher::get()->touchMoved(1, view(p)); }
    void up(const Point& p) { eng::TouchDispatcher::get()->touchEnded(1, view(p)); }

    eng::Layer* layer = nullptr;
    Ground* ground = nullptr;
    eng::ItemMenu* menu = nullptr;
    eng::ImageItem* item = nullptr;
    int taps = 0;
};

TEST_F(ItemMenuTest, ATouchThatBeginsAndEndsOnTheItemActivatesItAndReachesNothingElse) {
    // The hits are the centre and two points 2 units inside opposite corners; the misses lie 2
    // units beyond the left, lower and upper edges. A wrong scale, anchor or menu offset would
    // therefore flip at least one row.
    const struct {
        Point at;
        bool onItem;
    } rows[] = {{Point(150, 200), true}, {Point(2, 132), true},  {Point(298, 268), true},
                {Point(-2, 200), false}, {Point(150, 128), false}, {Point(150, 272), false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.at.x << "," << row.at.y);
        // The counters run on through the rows, so each row compares against what they held before
        // its own touch.
        const int tapsBefore = taps, groundBefore = ground->began;
        down(row.at);
        EXPECT_EQ(item->isSelected(), row.onItem);
        up(row.at);
        EXPECT_FALSE(item->isSelected());
        EXPECT_EQ(taps, tapsBefore + (row.onItem ? 1 : 0));
        // A touch on the item is swallowed by the menu and must not count here, while a miss has
        // to pass through to the ground.
        EXPECT_EQ(ground->began, groundBefore + (row.onItem ? 0 : 1));
    }
}

TEST_F(ItemMenuTest, DraggingOffShowsTheNormalImageAndEndingOffOrCancellingActivatesNothing) {
    down(Point(150, 200));
    // The item ends at y 270, so y 400 is off it; further down x 400 is beyond its right edge at
    // 300. The finger stays down throughout, which is why coming back to (160, 210) selects the
    // item again.
    move(Point(150, 400));
    EXPECT_FALSE(item->isSelected());
    move(Point(160, 210));
    EXPECT_TRUE(item->isSelected()) << "back on the item";
    move(Point(400, 210));
    up(Point(400, 210));
    EXPECT_EQ(taps, 0);

    // The cancel comes at a point on the item, where an ordinary end would have activated it, so
    // the missing tap is due to the cancel alone.
    down(Point(150, 200));
    eng::TouchDispatcher::get()->touchCancelled(1, view(Point(150, 200)));
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(taps, 0);
    // The menu keeps a touch it has claimed even while the finger is off the item, so the ground
    // sees neither of the two.
    EXPECT_EQ(ground->began, 0);
}

TEST_F(ItemMenuTest, AMenuOutOfTheRunningSceneTakesNoTouches) {
    // Removal drops the parent's reference; this one keeps the menu alive, so the test covers a
    // menu that exists but is out of the scene, and the release at the end balances it.
    menu->retain();
    menu->removeFromParentAndCleanup(true);
    down(Point(150, 200));
    up(Point(150, 200));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(ground->began, 1);
    menu->release();
}

// Drawn or not, the item on top is the one drawn last: a higher z, or the same z added later.
TEST_F(ItemMenuTest, WhereItemsOverlapTheOneDrawnOnTopTakesTheTap) {
    int under = 0, over = 0;
    const auto overlapping = [](int* taps) {
        eng::ImageItem* i = eng::ImageItem::create("android_quit_btn_yes.png", "android_quit_btn_cancel.png",
                                                   [taps] { ++*taps; });
        // Unscaled, the item is centred on (160, 210) in the world and covers x 85 to 235, y 175
        // to 245. The tap at (200, 210) thus falls on both of these and on the larger item from
        // SetUp.
        i->setPosition(60, 10);
        return i;
    };
    // The item with the higher z is added first, so z has to decide here and not the order of
    // arrival.
    menu->addChild(overlapping(&over), 2);
    eng::ImageItem* below = overlapping(&under);
    menu->addChild(below, 1);
    runFrames(1);
    down(Point(200, 210));
    up(Point(200, 210));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // Both now have z 2. Reordering counts as arriving anew, so below is drawn last and takes the
    // next tap.
    menu->reorderChild(below, 2);
    down(Point(200, 210));
    up(Point(200, 210));
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(taps, 0);
}

TEST_F(ItemMenuTest, AMissingImageWarnsAndLeavesTheItemBlank) {
    LogCapture log;
    eng::ImageItem* blank = eng::ImageItem::create("no_such_image.png", "no_such_image.png", [this] { ++taps; });
    EXPECT_TRUE(log.contains("no_such_image.png"));
    EXPECT_EQ(blank->getChildren().size(), 0u);
    // In a menu at (100, 200) this puts the blank item at (0, 100), exactly where the touch lands
    // and under the other item's lower edge at y 130. Both callbacks raise taps, so zero means
    // that neither fired.
    blank->setPosition(-100, -100);
    menu->addItem(blank);
    down(Point(0, 100));
    up(Point(0, 100));
    EXPECT_EQ(taps, 0);
}

} // namespace
