/*
 * Tests how finger swipes become jump, dive, left and right requests, and how the controller
 * registers and drops the adapter through which it receives touches. Touches enter at the engine's
 * dispatcher, pass through the adapter to the controller, and come out as notes taken by the
 * character probe. The later tests follow the adapter's reference count, since the dispatcher and
 * the controller each hold a reference and may give it up at different moments.
 */
#include "game/run/TouchController_tovik2.h"

#include <gtest/gtest.h>

#include "game/run/VXTouchDispatcher.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/game/run/SteeringFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Lets the tests see the adapter and set the state the warnings guard against; after each touch end
// it notes how many references the adapter still has.
struct SwipeProbe : TouchController_tovik2 {
    VXTouchDispatcher* adapter() const { return dispatcher; }
    // Forces combinations of the two fields that enable() and disable() do not produce themselves.
    // The pointer is stored without a retain, so the caller keeps ownership.
    void setState(bool isRegistered, VXTouchDispatcher* held) {
        registered = isRegistered;
        dispatcher = held;
    }
    bool pending() const { return disablePending; }
    // Counts after the base has handled the end but while the dispatcher is still delivering it.
    // The test must hold its own reference to the watched adapter, or the count could be read from
    // a freed object.
    void touchEnded(eng::Touch* touch) override {
        TouchController_tovik2::touchEnded(touch);
        if (watched) refsAfterEnd = watched->refCount();
    }
    VXTouchDispatcher* watched = nullptr;
    // Stays at -1 until a touch ends while an adapter is watched.
    int refsAfterEnd = -1;
};

class TouchController_tovik2Test : public SteeringFixture {
protected:
    void SetUp() override {
        SteeringFixture::SetUp();
        SessionController::I()->setTutorialActive(false);
    }
    // Positions on the screen, y up; the host reports them in view pixels, y down.
    static eng::Point view(const eng::Point& screen) { return eng::Point(screen.x, 480 - screen.y); }
    static void down(int id, const eng::Point& at) { eng::TouchDispatcher::get()->touchBegan(id, view(at)); }
    static void up(int id, const eng::Point& at) { eng::TouchDispatcher::get()->touchEnded(id, view(at)); }
    // The offset is in screen coordinates, so a positive y swipes upwards. From (160, 240) with
    // (0, 25) the view sees y go 240, 227.5, 215.
    static void swipe(int id, const eng::Point& from, const eng::Point& d) {
        down(id, from);
        eng::TouchDispatcher::get()->touchMoved(id, view(from + d * 0.5f));
        up(id, from + d);
    }

    // Built before SetUp and destroyed after TearDown; when a test ends enabled, the destructor
    // does the unregistering.
    SwipeProbe swipes;
};

using Told = std::vector<std::string>;

// On a 480-pixel-high screen the threshold is 24 pixels, and a swipe must exceed it.
TEST_F(TouchController_tovik2Test, SwipesBecomeRequestsByTheirLongerSide) {
    swipes.enable();
    // The diagonal cases fix the tie: at 25 by 25 the sides are equal and the horizontal request
    // wins. With (10, 100) the vertical side is longer, which gives a jump.
    const struct {
        float dx, dy;
        Told told;
    } cases[] = {
        {0, 24, {}},       {0, 25, {"jump"}},    {0, -25, {"dive"}},  {0, -24, {}},
        {25, 25, {"right"}}, {-25, 25, {"left"}}, {25, -25, {"right"}}, {-25, -25, {"left"}},
        {24, 0, {}},       {-24, 0, {}},         {25, 0, {"right"}},  {-25, 0, {"left"}},
        {10, 100, {"jump"}}, {-100, -30, {"left"}}, {0, 0, {}},
    };
    for (const auto& c : cases) {
        swipe(1, eng::Point(160, 240), eng::Point(c.dx, c.dy));
        EXPECT_EQ(tovik->take(), c.told) << c.dx << "," << c.dy;
    }
}

TEST_F(TouchController_tovik2Test, ASecondFingerWhileOneIsDownIsNotClaimed) {
    swipes.enable();
    down(1, eng::Point(100, 100));
    swipe(2, eng::Point(200, 100), eng::Point(0, 100));
    EXPECT_TRUE(tovik->take().empty());
    // The first finger is measured from its own start, 100 to 40, so the second finger's swipe up
    // has not disturbed it.
    up(1, eng::Point(100, 40));
    EXPECT_EQ(tovik->take(), Told{"dive"});
    // Once the first finger is up, the next one is followed again.
    swipe(3, eng::Point(200, 100), eng::Point(0, 100));
    EXPECT_EQ(tovik->take(), Told{"jump"});
}

TEST_F(TouchController_tovik2Test, TheTutorialIsToldOfATouchOnlyWhileItRuns) {
    swipes.enable();
    swipe(1, eng::Point(100, 100), eng::Point(0, 50));
    EXPECT_EQ(tutorial->touches, 0);
    SessionController::I()->setTutorialActive(true);
    down(1, eng::Point(100, 100));
    EXPECT_EQ(tutorial->touches, 1);
    down(2, eng::Point(50, 100)); // not claimed, not told
    EXPECT_EQ(tutorial->touches, 1);
    // The tutorial is told when a touch begins, so lifting the fingers leaves the count at 1.
    up(1, eng::Point(100, 100));
    up(2, eng::Point(50, 100));
    EXPECT_EQ(tutorial->touches, 1);
}

// The adapter goes only after the dispatch of its own touch end: the controller's reference is
// given up inside it, the dispatcher's after it.
TEST_F(TouchController_tovik2Test, DisablingDuringATouchTakesEffectAfterItsSwipe) {
    swipes.enable();
    VXTouchDispatcher* adapter = swipes.adapter();
    ASSERT_NE(adapter, nullptr);
    // Keeps the adapter alive for the checks after the controller and the dispatcher have let go.
    // Three references exist now; the count drops to 2 inside the touch end and to 1 after its
    // dispatch.
    adapter->retain();
    swipes.watched = adapter;
    down(1, eng::Point(100, 100));
    swipes.goDisable();
    EXPECT_TRUE(swipes.pending());
    EXPECT_TRUE(eng::TouchDispatcher::get()->isRegistered(adapter));
    up(1, eng::Point(100, 200));
    EXPECT_EQ(tovik->take(), Told{"jump"});
    EXPECT_EQ(swipes.refsAfterEnd, 2); // the dispatcher's and the test's
    EXPECT_EQ(adapter->refCount(), 1);
    EXPECT_FALSE(eng::TouchDispatcher::get()->isRegistered(adapter));
    EXPECT_EQ(swipes.adapter(), nullptr);
    adapter->release();
    swipe(2, eng::Point(100, 100), eng::Point(0, 100));
    EXPECT_TRUE(tovik->take().empty());
}

TEST_F(TouchController_tovik2Test, DisablingWithoutATouchIsImmediateAndEnablingCancelsAPendingOne) {
    // Disabling a controller that was never enabled must leave nothing pending.
    swipes.goDisable();
    EXPECT_FALSE(swipes.pending());
    swipes.enable();
    swipes.goDisable();
    EXPECT_EQ(swipes.adapter(), nullptr);
    swipe(1, eng::Point(100, 100), eng::Point(0, 100));
    EXPECT_TRUE(tovik->take().empty());

    swipes.enable();
    down(1, eng::Point(100, 100));
    swipes.goDisable();
    // Enabling while the disable still waits for the finger withdraws it, so the same touch yields
    // its jump and the adapter stays.
    swipes.enable();
    EXPECT_FALSE(swipes.pending());
    up(1, eng::Point(100, 200));
    EXPECT_EQ(tovik->take(), Told{"jump"});
    EXPECT_NE(swipes.adapter(), nullptr);
}

// Run under the sanitizers, every cycle's adapter must be freed.
TEST_F(TouchController_tovik2Test, EnableAndDisableCyclesRegisterOneAdapterAtATime) {
    for (int i = 0; i < 50; ++i) {
        swipes.enable();
        // The repeated calls must change nothing: a second enable must not register another
        // adapter, nor a second disable release one twice.
        swipes.enable();
        swipes.disable();
        swipes.disable();
    }
    EXPECT_EQ(swipes.adapter(), nullptr);
    swipes.enable();
    swipe(1, eng::Point(100, 100), eng::Point(0, -100));
    EXPECT_EQ(tovik->take(), Told{"dive"});
}

TEST_F(TouchController_tovik2Test, ACancelledTouchMakesNoSwipeAndFreesTheNextTouch) {
    swipes.enable();
    down(1, eng::Point(100, 100));
    // The touch is dropped without an end, so no swipe is evaluated, yet the controller must
    // forget the finger or it would not claim the next one.
    eng::TouchDispatcher::get()->cancelAllTouches();
    EXPECT_TRUE(tovik->take().empty());
    swipe(2, eng::Point(100, 100), eng::Point(0, 100));
    EXPECT_EQ(tovik->take(), Told{"jump"});
}

TEST_F(TouchController_tovik2Test, DeletingTheControllerUnregistersItsAdapter) {
    auto* owned = new SwipeProbe();
    owned->enable();
    VXTouchDispatcher* adapter = owned->adapter();
    // Without this reference the adapter could be gone by the time it is examined below.
    adapter->retain();
    delete owned;
    EXPECT_FALSE(eng::TouchDispatcher::get()->isRegistered(adapter));
    EXPECT_EQ(adapter->refCount(), 1);
    EXPECT_FALSE(adapter->touchBegan(nullptr)); // it forgot the controller
    adapter->release();
}

TEST_F(TouchController_tovik2Test, AHeldAdapterOrAMissingOneIsWarnedAboutAndChangesNothing) {
    auto* stray = new VXTouchDispatcher();
    const struct {
        bool isRegistered;
        VXTouchDispatcher* held;
        bool enabling;
        const char* warning;
    } cases[] = {
        {false, stray, true, "TouchController_tovik2::enablemTouchDispatcher != NULL"},
        {true, nullptr, false, "TouchController_tovik2::disablemTouchDispatcher == NULL"},
    };
    for (const auto& c : cases) {
        // A new capture per case keeps one case's warning from satisfying the next.
        LogCapture log;
        swipes.setState(c.isRegistered, c.held);
        down(1, eng::Point(100, 100));
        swipes.goDisable(); // no adapter registered: the touch never reached the controller
        // Sets the state again so that the call under test starts from it, whatever goDisable()
        // did to the fields.
        swipes.setState(c.isRegistered, c.held);
        if (c.enabling) swipes.enable();
        else swipes.disable();
        EXPECT_TRUE(log.contains(c.warning)) << c.warning;
        EXPECT_EQ(swipes.adapter(), c.held);
        EXPECT_FALSE(eng::TouchDispatcher::get()->isRegistered(stray));
        up(1, eng::Point(100, 100));
    }
    // Clears the borrowed pointer before the stray adapter is released, so the controller's
    // destructor does not meet a freed object.
    swipes.setState(false, nullptr);
    stray->release();
}

} // namespace
