#include <gtest/gtest.h>
#include <string>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/Delegate.h"
#include "libs/GuiSystem2/GUISystem.h"
#include "runtime/engine/Director.h"
#include "runtime/engine/Scene.h"
#include "runtime/engine/TouchDispatcher.h"
#include "tests/support/EngineFixture.h"

namespace {

// A control that logs its touch events by name.
struct Probe : GUIControl {
    Probe(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {
        Down += event_handler(this, &Probe::onDown);
        Up += event_handler(this, &Probe::onUp);
        Click += event_handler(this, &Probe::onClick);
    }
    void onDown(EventData* d) {
        note("down", d);
        if (onDownDo) onDownDo();
    }
    void onUp(EventData* d) { note("up", d); }
    void onClick(EventData* d) {
        note("click", d);
        if (onClickDo) onClickDo();
    }
    void note(const char* what, EventData* d) {
        log->push_back(name + " " + what);
        if (stopAfter) d->stop = true;
    }
    std::vector<std::string>* log;
    std::string name;
    bool stopAfter = false;
    std::function<void()> onDownDo;
    std::function<void()> onClickDo;
};

// GUI space is the window in points with y up; the dispatcher takes view pixels with y down.
class GUITouchRoutingTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        setViewSize(320, 480);
        scene = eng::Scene::create();
        gui = new GUISystem();
        scene->addChild(gui);
        eng::Director::get()->runWithScene(scene);
        runFrames(1);
    }
    void TearDown() override {
        for (GUIControl* c : owned) delete c;
        if (gui) gui->release();
        EngineFixture::TearDown();
        delete Globals::I();
    }
    Probe* probe(const std::string& name, Box rect, GUIControl* parent = nullptr) {
        auto* p = new Probe(&log, name);
        p->Position = Vector2(rect.left, rect.top);
        p->Size = Vector2(rect.right - rect.left, rect.bottom - rect.top);
        p->Parent = parent ? parent : gui->Root();
        owned.push_back(p);
        return p;
    }
    void down(int id, float x, float y) { eng::TouchDispatcher::get()->touchBegan(id, eng::Point(x, 480 - y)); }
    void move(int id, float x, float y) { eng::TouchDispatcher::get()->touchMoved(id, eng::Point(x, 480 - y)); }
    void up(int id, float x, float y) { eng::TouchDispatcher::get()->touchEnded(id, eng::Point(x, 480 - y)); }
    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
    }
    eng::Scene* scene = nullptr;
    GUISystem* gui = nullptr;
    std::vector<std::string> log;
    std::vector<GUIControl*> owned;
};

TEST_F(GUITouchRoutingTest, TheTopmostControlTakesTheTap) {
    probe("below", Box(0, 0, 100, 100));
    probe("above", Box(50, 50, 150, 150));
    tap(75, 75);
    EXPECT_EQ(log, (std::vector<std::string>{"above down", "above up", "above click"}));
}

TEST_F(GUITouchRoutingTest, PassThroughLetsTheTouchOnUnlessAHandlerStopsIt) {
    probe("button", Box(0, 0, 100, 100));
    Probe* overlay = probe("overlay", Box(0, 0, 200, 200));
    overlay->PassThrough = true;
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"overlay down", "button down", "overlay up", "button up",
                                              "overlay click", "button click"}));
    log.clear();
    overlay->stopAfter = true;
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"overlay down", "overlay up", "overlay click"}));
}

TEST_F(GUITouchRoutingTest, AClickNeedsTheUpWithinHalfTheSizeAroundTheControl) {
    probe("b", Box(0, 0, 100, 40));
    const std::pair<float, bool> lifts[] = {{145, true}, {150, true}, {155, false}};
    for (const auto& lift : lifts) {
        log.clear();
        down(0, 50, 20);
        move(0, lift.first, 20);
        EXPECT_EQ(gui->Input().GetPosition(0).x, lift.first);
        up(0, lift.first, 20);
        const bool clicked = log.size() == 3;
        EXPECT_EQ(clicked, lift.second) << lift.first;
    }
}

TEST_F(GUITouchRoutingTest, DisabledHiddenAndClippedControls) {
    Probe* parent = probe("parent", Box(0, 0, 100, 100));
    probe("child", Box(10, 10, 20, 20), parent);
    parent->Enabled = false;
    tap(15, 15);
    EXPECT_TRUE(log.empty());
    parent->Enabled = true;
    down(0, 15, 15);
    parent->Enabled = false;
    up(0, 15, 15);
    EXPECT_EQ(log, (std::vector<std::string>{"child down", "child up"}));
    log.clear();
    parent->Enabled = true;
    probe("outside", Box(200, 200, 220, 220), parent); // a child outside its parent is still found
    tap(210, 210);
    EXPECT_EQ(log.size(), 3u);
    log.clear();
    parent->clipChildren = true; // but not outside a clip container
    tap(210, 210);
    EXPECT_TRUE(log.empty());
    parent->clipChildren = false;
    parent->Visible = false;
    tap(210, 210);
    EXPECT_TRUE(log.empty());
}

TEST_F(GUITouchRoutingTest, TwoFingersAndIdsOutOfRange) {
    probe("left", Box(0, 0, 50, 50));
    probe("right", Box(100, 0, 150, 50));
    down(0, 10, 10);
    down(1, 110, 10);
    up(1, 110, 10);
    up(0, 10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"left down", "right down", "right up", "right click", "left up",
                                              "left click"}));
    log.clear();
    down(11, 10, 10);
    up(11, 10, 10);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(gui->Input().GetPosition(11), Vector2(0, 0));
}

TEST_F(GUITouchRoutingTest, ACancelledTouchEndsWithoutAClick) {
    probe("b", Box(0, 0, 100, 100));
    down(0, 50, 50);
    eng::TouchDispatcher::get()->touchCancelled(0, eng::Point(50, 430));
    EXPECT_EQ(log, (std::vector<std::string>{"b down", "b up"}));
}

TEST_F(GUITouchRoutingTest, AClickHandlerMayDeleteItsControlAndAnUpHandlerAnother) {
    Probe* dialog = probe("dialog", Box(0, 0, 100, 100));
    owned.pop_back();
    dialog->onClickDo = [dialog] { delete dialog; };
    tap(50, 50);
    tap(50, 50); // the slot drops the deleted control without touching it
    EXPECT_EQ(log, (std::vector<std::string>{"dialog down", "dialog up", "dialog click"}));

    log.clear();
    Probe* under = probe("under", Box(0, 0, 100, 100));
    owned.pop_back();
    Probe* top = probe("top", Box(0, 0, 100, 100));
    top->PassThrough = true;
    top->Up += event_handler(top, &Probe::onUp); // a second up handler, below
    struct Closer {
        Probe* victim;
        void close(GUIControl::EventData*) {
            delete victim;
            victim = nullptr;
        }
    } closer{under};
    top->Up += event_handler(&closer, &Closer::close);
    tap(50, 50);
    EXPECT_EQ(closer.victim, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"top down", "under down", "top up", "top up", "top click"}));
}

TEST_F(GUITouchRoutingTest, ADownHandlerMayDeleteItsControlOrOneBelow) {
    Probe* self = probe("self", Box(0, 0, 100, 100));
    owned.pop_back();
    self->onDownDo = [self] { delete self; };
    tap(50, 50);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"self down"}));

    log.clear();
    Probe* below = probe("below", Box(0, 0, 100, 100));
    owned.pop_back();
    Probe* overlay = probe("overlay", Box(0, 0, 100, 100));
    overlay->PassThrough = true;
    overlay->onDownDo = [&below] {
        delete below;
        below = nullptr;
    };
    tap(50, 50);
    EXPECT_EQ(below, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"overlay down", "overlay up", "overlay click"}));
}

TEST_F(GUITouchRoutingTest, AControlItsOwnDownHandlerMovesStillGetsUp) {
    Probe* b = probe("b", Box(0, 0, 100, 100));
    Probe* other = probe("other", Box(200, 200, 210, 210));
    const std::function<void()> moves[] = {[b] { b->Parent = nullptr; },
                                           [b, other] {
                                               b->Parent = nullptr;
                                               b->Parent = other;
                                           }};
    for (const auto& move : moves) {
        log.clear();
        b->Parent = gui->Root();
        b->onDownDo = move;
        down(0, 50, 50);
        up(0, 50, 50);
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[1], "b up");
    }
}

// A control that detaches itself in its own Down handler and is deleted while detached, the finger on it still
// down or lifted. The allocator usually hands the freed block to the next control of the same size, so a slot
// still holding the deleted one reaches the newcomer instead; under the sanitizers the read itself is reported.
class GUITouchDeletionTest : public GUITouchRoutingTest {
protected:
    enum Finger { StillDown, Lifted };
    void pressAndDeleteWhileDetached(Finger finger) {
        auto* gone = new Probe(&log, "gone");
        gone->Size = Vector2(100, 100);
        gone->Parent = gui->Root();
        gone->onDownDo = [gone] { gone->Parent = nullptr; };
        down(0, 50, 50);
        if (finger == Lifted) up(0, 50, 50);
        delete gone;
        newcomer = probe("newcomer", Box(200, 200, 210, 210));
        log.clear();
    }
    Probe* newcomer = nullptr;
};

TEST_F(GUITouchDeletionTest, TheFingerLifting) {
    pressAndDeleteWhileDetached(StillDown);
    up(0, 50, 50);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(GUITouchDeletionTest, TheSlotsNextTouch) {
    pressAndDeleteWhileDetached(Lifted);
    const int unwatched = newcomer->Deleting.Count();
    tap(205, 205);
    EXPECT_EQ(log, (std::vector<std::string>{"newcomer down", "newcomer up", "newcomer click"}));
    tap(300, 300); // and a slot lets go of the deletion watch with the touch
    EXPECT_EQ(newcomer->Deleting.Count(), unwatched);
}

// The layer goes while one slot still holds the deleted control and another watches the newcomer from a tap
// on it: every watch of a live control ends with the layer.
TEST_F(GUITouchDeletionTest, TheLayerGoing) {
    pressAndDeleteWhileDetached(Lifted);
    const auto watches = [this] { return newcomer->Deleting.Count() + newcomer->Parent.Changed.Count(); };
    const int unwatched = watches();
    down(1, 205, 205);
    up(1, 205, 205);
    ASSERT_GT(watches(), unwatched);
    scene->removeChild(gui, true);
    gui->release(); // the layer and its slots go here, before the fixture's controls
    gui = nullptr;
    EXPECT_EQ(watches(), unwatched);
}

// A slot keeps a subscription only to the controls of its current touch.
TEST_F(GUITouchRoutingTest, NoSubscriptionOutlivesTheTouchThatMadeIt) {
    Probe* below = probe("below", Box(0, 0, 100, 100));
    Probe* top = probe("top", Box(0, 0, 100, 100));
    const int unwatched = below->Parent.Changed.Count();
    const std::function<void()> betweenDownAndUp[] = {
        [] {},
        [this, top] { // detached and attached again while pressed
            top->Parent = nullptr;
            top->Parent = gui->Root();
        },
        [top] { // detached while pressed, attached again after the touch
            top->Parent = nullptr;
        },
    };
    for (size_t i = 0; i < 3; ++i) {
        down(0, 50, 50);
        betweenDownAndUp[i]();
        up(0, 50, 50);
        top->Parent = gui->Root();
        down(0, 300, 300); // the slot moves on to a touch elsewhere
        up(0, 300, 300);
        EXPECT_EQ(top->Parent.Changed.Count(), unwatched) << i;
        EXPECT_EQ(below->Parent.Changed.Count(), unwatched) << i; // stopped at the top: never pressed
    }
}

TEST_F(GUITouchRoutingTest, UpdatesReachAttachedSubscribersFromTheNextFrame) {
    struct Counter {
        int n = 0;
        std::function<void()> during;
        void tick(GUIControl::UpdateData) {
            ++n;
            if (during) during();
        }
    } a, b;
    Probe* pa = probe("a", Box(0, 0, 1, 1));
    Probe* pb = probe("b", Box(0, 0, 1, 1));
    pa->Update += event_handler(&a, &Counter::tick);
    pb->Update += event_handler(&b, &Counter::tick);
    runFrames(2);
    EXPECT_EQ(a.n, 2);
    EXPECT_EQ(b.n, 2);
    a.during = [pb] { pb->Parent = nullptr; }; // detached by an earlier handler of the same pass
    runFrames(1);
    EXPECT_EQ(a.n, 3);
    EXPECT_EQ(b.n, 2);
    pa->Update -= event_handler(&a, &Counter::tick);
    EXPECT_EQ(gui->GetUpdatingControlCount(), 0);
    gui->Root()->Update += event_handler(&a, &Counter::tick); // the root is never updated
    runFrames(1);
    EXPECT_EQ(a.n, 3);
    gui->Root()->Update -= event_handler(&a, &Counter::tick);
}

// A layer holding a button inside a panel, both 100 x 100 at the bottom-left corner.
class GUISystemTeardownTest : public EngineFixture {
protected:
    void build() {
        gui = new GUISystem();
        gui->onEnter();
        holder = new GUIControl();
        button = new GUIControl();
        holder->Size = Vector2(100, 100);
        button->Size = Vector2(100, 100);
        holder->Parent = gui->Root();
        button->Parent = holder;
    }
    void destroyLayer() {
        gui->onExit();
        gui->release();
    }
    void deleteControls() {
        delete button;
        delete holder;
        delete Globals::I();
    }
    GUISystem* gui = nullptr;
    GUIControl* holder = nullptr;
    GUIControl* button = nullptr;
};

TEST_F(GUISystemTeardownTest, DeletingTheSystemWithLiveChildrenAndAPressedControl) {
    build();
    struct Nop {
        void tick(GUIControl::UpdateData) {}
    } nop;
    button->Update += event_handler(&nop, &Nop::tick);
    eng::TouchDispatcher::get()->touchBegan(0, eng::Point(50, 430));
    destroyLayer();
    EXPECT_EQ(holder->Parent.Get(), nullptr);
    button->Parent = nullptr; // the old touch slot is not listening any more
    button->Parent = holder;
    deleteControls();
}

// The running game's teardown deletes the layer first and its controls afterwards.
TEST_F(GUISystemTeardownTest, PressedControlsThatMovedMayOutliveTheLayer) {
    enum Move { AttachedAgainThenATouchElsewhere, StillDetached };
    for (Move move : {AttachedAgainThenATouchElsewhere, StillDetached}) {
        build();
        eng::TouchDispatcher::get()->touchBegan(0, eng::Point(50, 430));
        eng::TouchDispatcher::get()->touchEnded(0, eng::Point(50, 430));
        button->Parent = nullptr;
        if (move == AttachedAgainThenATouchElsewhere) {
            button->Parent = holder;
            eng::TouchDispatcher::get()->touchBegan(0, eng::Point(300, 100));
            eng::TouchDispatcher::get()->touchEnded(0, eng::Point(300, 100));
        }
        destroyLayer();
        // A control attached again is known to be alive, so the slot has let go of it; a detached one may be
        // gone, so only its watch stays, with nothing to reach.
        if (move == AttachedAgainThenATouchElsewhere) {
            EXPECT_EQ(button->Parent.Changed.Count(), 0);
        }
        button->Parent = holder; // no slot is reached from here on
        deleteControls();
    }
}

} // namespace
