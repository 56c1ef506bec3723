/*
 * Feeds touches to the TouchDispatcher and compares a text log of who received what, in order.
 * Receivers made by the fixture write to one shared log and answer touchBegan with a fixed claim,
 * which decides whether they get the rest of a touch. The dispatcher is shared between tests and
 * retains its delegates, so each test's registrations are cleared in TearDown before the receivers
 * are released.
 */
#include "runtime/engine/TouchDispatcher.h"

#include <gtest/gtest.h>
#include <string>

#include "runtime/engine/Layer.h"
#include "runtime/engine/Touch.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::Point;
using eng::Touch;
using eng::TouchDispatcher;

struct Receiver : eng::Layer {
    Receiver(std::vector<std::string>* log, std::string name, bool claims)
        : log(log), name(std::move(name)), claims(claims) {}
    // Logged before the callback runs, so a receiver's own entry comes first whatever the callback
    // does to the dispatcher.
    bool touchBegan(Touch* t) override {
        note("began", t);
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(Touch* t) override { note("moved", t); }
    void touchEnded(Touch* t) override { note("ended", t); }
    void touchCancelled(Touch* t) override { note("cancelled", t); }
    // Standard delegates get touches in groups; splitting them into one entry per touch gives the
    // same log format as for targeted ones.
    void touchesBegan(const std::vector<Touch*>& ts) override { noteAll("began", ts); }
    void touchesEnded(const std::vector<Touch*>& ts) override { noteAll("ended", ts); }
    void note(const char* what, Touch* t) { log->push_back(name + " " + what + " " + std::to_string(t->getId())); }
    void noteAll(const char* what, const std::vector<Touch*>& ts) {
        for (Touch* t : ts) note(what, t);
    }
    // Points at the fixture's log, which must outlive the receiver.
    std::vector<std::string>* log;
    std::string name;
    bool claims;
    std::function<void()> onBegan;
};

class TouchDispatcherTest : public EngineFixture {
protected:
    Receiver* make(const std::string& name, bool claims) {
        // The reference that new gives belongs to owned and is released in TearDown.
        auto* r = new Receiver(&log, name, claims);
        owned.push_back(r);
        return r;
    }
    void TearDown() override {
        // Drops the dispatcher's references first, so that the releases below are the last ones
        // and no receiver stays registered for the next test.
        TouchDispatcher::get()->removeAllDelegates();
        for (Receiver* r : owned) r->release();
        EngineFixture::TearDown();
    }
    std::vector<std::string> log;
    std::vector<Receiver*> owned;
    TouchDispatcher* d = TouchDispatcher::get();
};

TEST_F(TouchDispatcherTest, TargetedByPriorityThenStandardWithWhatIsLeft) {
    Receiver* low = make("low", true);
    Receiver* high = make("high", false);
    Receiver* std1 = make("std", false);
    d->addStandardDelegate(std1, -500); // standard ones always come after targeted ones
    d->addTargetedDelegate(low, 10, false);
    d->addTargetedDelegate(high, -128, true);
    d->touchBegan(1, Point(5, 5));
    d->touchEnded(1, Point(5, 5));
    // Lower numbers go first, so -128 comes before 10. "high" did not claim the touch, so it
    // swallows nothing in spite of its flag and gets no end. "low" claims without swallowing, so
    // "std" still sees everything.
    EXPECT_EQ(log, (std::vector<std::string>{"high began 1", "low began 1", "std began 1", "low ended 1",
                                              "std ended 1"}));
}

TEST_F(TouchDispatcherTest, ASwallowedTouchReachesNobodyElse) {
    Receiver* menu = make("menu", true);
    Receiver* gui = make("gui", true);
    Receiver* game = make("game", false);
    d->addTargetedDelegate(menu, -128, true);
    d->addTargetedDelegate(gui, 0, true);
    d->addStandardDelegate(game, 0);
    d->touchBegan(7, Point(1, 1));
    d->touchMoved(7, Point(2, 2));
    d->touchCancelled(7, Point(2, 2));
    // "gui" would claim as well but is never asked, because "menu" claimed the touch first and
    // swallows it.
    EXPECT_EQ(log, (std::vector<std::string>{"menu began 7", "menu moved 7", "menu cancelled 7"}));
    // A cancel finishes a touch just as an end does, so nothing stays tracked.
    EXPECT_EQ(d->liveTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, DelegatesAddedOrRemovedDuringADispatch) {
    Receiver* first = make("first", false);
    Receiver* second = make("second", false);
    Receiver* late = make("late", false);
    // Runs in the middle of a dispatch. The removal counts at once, so "second" is skipped, while
    // "late" has to wait for the next touch although its priority puts it first.
    first->onBegan = [&] {
        d->removeDelegate(second);
        d->addTargetedDelegate(late, -1000, false);
    };
    d->addTargetedDelegate(first, 0, false);
    d->addTargetedDelegate(second, 1, false);
    d->touchBegan(1, Point());
    EXPECT_EQ(log, (std::vector<std::string>{"first began 1"}));
    EXPECT_FALSE(d->isRegistered(second));
    EXPECT_EQ(second->refCount(), 1); // released once the dispatch was over
    // Otherwise the second touch would add and remove delegates all over again.
    first->onBegan = nullptr;
    log.clear();
    d->touchBegan(2, Point());
    EXPECT_EQ(log, (std::vector<std::string>{"late began 2", "first began 2"}));
}

TEST_F(TouchDispatcherTest, RegisteredLayersAreRetainedAndADeletedOneIsForgotten) {
    Receiver* r = make("r", true);
    d->addTargetedDelegate(r, 0, true);
    EXPECT_EQ(r->refCount(), 2);
    d->touchBegan(1, Point());
    // The receiver is deleted by hand next, so TearDown must not release it again.
    owned.clear();
    delete r; // as owners of GUI layers do
    // The deleted receiver had claimed this touch, so the end would go to it if the dispatcher
    // still kept its pointer.
    d->touchEnded(1, Point());
    EXPECT_EQ(log, (std::vector<std::string>{"r began 1"}));
}

TEST_F(TouchDispatcherTest, TouchLocationsAreInGlPoints) {
    setViewSize(640, 960);
    struct Where : eng::Layer {
        bool touchBegan(Touch* t) override {
            at = t->getLocation();
            return true;
        }
        Point at;
    };
    auto* w = new Where();
    d->addTargetedDelegate(w, 0, true);
    d->touchBegan(3, Point(100, 900));
    // Input counts y down from the top of the view and GL points count up from the bottom: 960 -
    // 900 = 60.
    EXPECT_EQ(w->at, Point(100, 60));
    // This receiver is not in owned, so the test gives back both references itself.
    d->removeDelegate(w);
    w->release();
}

TEST_F(TouchDispatcherTest, LayerRegistersWhileRunningOnly) {
    Receiver* r = make("r", false);
    // Before the layer is entered this is just remembered; onEnter does the registering and onExit
    // undoes it.
    r->setTouchEnabled(true);
    EXPECT_FALSE(d->isRegistered(r));
    r->onEnter();
    EXPECT_TRUE(d->isRegistered(r));
    r->onExit();
    EXPECT_FALSE(d->isRegistered(r));
}

} // namespace
