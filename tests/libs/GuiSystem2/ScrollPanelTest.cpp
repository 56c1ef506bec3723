#include "libs/GuiSystem2/ScrollPanel.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "libs/GuiSystem2/ScrollItem.h"
#include "tests/libs/GuiSystem2/WidgetFixture.h"

namespace {

// A full-width row that lets touches through to the panel and counts its clicks.
class Row : public ScrollItem {
public:
    Row(float height, std::vector<std::string>* calls) : height(height), calls(calls) {
        control->Size = Vector2(200, height);
        control->Pivot = Vector2(0, 1); // hangs down from its place in the list
        control->PassThrough = true;
        control->Click += event_handler(this, &Row::onClick);
    }
    ~Row() override { delete control; }
    void onDestroy() override { calls->push_back("destroy"); }
    float getHeight() override { return height; }
    void activate() override { calls->push_back("activate"); }
    void deActivate() override { calls->push_back("deActivate"); }
    GUIControl* getHolder() override { return control; }
    void onClick(GUIControl::EventData*) { ++clicks; }

    GUIControl* control = new GUIControl();
    float height;
    std::vector<std::string>* calls;
    int clicks = 0;
};

// A 200 x 300 panel whose top-left corner is at (50, 400): its frame covers x 50..250, y 100..400.
class ScrollPanelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        panel = new ScrollPanel(Vector2(200, 300));
        panel->getHolder()->Position = Vector2(50, 400);
        panel->getHolder()->Parent = gui->Root();
    }
    void TearDown() override {
        delete panel;
        WidgetFixture::TearDown();
    }
    // Rows of the given heights; ten of 100 make a list that may move from y 300 to 1000.
    void fill(int count, float height) {
        for (int i = 0; i < count; ++i) {
            rows.push_back(new Row(height, &calls));
            panel->addItem(rows.back());
        }
    }
    int clicks() const {
        int n = 0;
        for (const Row* r : rows) n += r->clicks;
        return n;
    }
    GUIControl* frame() { return panel->getHolder()->Children.Get(0); }
    float contentY() { return frame()->Children.Get(0)->Position.Get().y; }
    float targetY() { return frame()->Children.Get(1)->Position.Get().y; }
    // One frame of the game: the panel's touch polling, then the owner's update.
    void step() {
        runFrames(1);
        panel->update();
    }
    void settle() {
        for (int i = 0; i < 400 && panel->getState() != ScrollPanel::IDLE; ++i) step();
        ASSERT_EQ(panel->getState(), ScrollPanel::IDLE);
    }
    // Down, one frame of motion by dy, and the release.
    void flick(float dy) {
        down(0, 100, 200);
        move(0, 100, 200 + dy);
        step();
        up(0, 100, 200 + dy);
    }
    ScrollPanel* panel = nullptr;
    std::vector<Row*> rows;
    std::vector<std::string> calls;
};

TEST_F(ScrollPanelTest, ItemsAreStackedDownwardAndOwnedByThePanel) {
    const float heights[] = {50, 60, 70};
    for (float h : heights) {
        rows.push_back(new Row(h, &calls));
        panel->addItem(rows.back());
    }
    EXPECT_EQ(rows[0]->control->Position.Get(), Vector2(0, 0));
    EXPECT_EQ(rows[1]->control->Position.Get(), Vector2(0, -50));
    EXPECT_EQ(rows[2]->control->Position.Get(), Vector2(0, -110));
    EXPECT_EQ(contentY(), 300);
    panel->request_activate();
    panel->request_deActivate();
    EXPECT_EQ(calls, (std::vector<std::string>{"activate", "activate", "activate", "deActivate", "deActivate",
                                               "deActivate"}));
    calls.clear();
    panel->deleteItems();
    EXPECT_EQ(calls, std::vector<std::string>(3, "destroy"));
    rows.clear();
    fill(1, 40); // the list starts again at the top
    EXPECT_EQ(rows[0]->control->Position.Get(), Vector2(0, 0));
}

TEST_F(ScrollPanelTest, ATapClicksAnItemADragDoesNotAndAfterwardsItemsClickAgain) {
    fill(10, 100);
    tap(100, 350);
    step();
    EXPECT_EQ(rows[0]->clicks, 1);

    down(0, 100, 350);
    move(0, 100, 366); // 16 units
    step();
    up(0, 100, 366);
    EXPECT_EQ(clicks(), 1);
    settle();
    tap(100, 350);
    EXPECT_EQ(clicks(), 2);

    down(0, 100, 350);
    move(0, 110, 361); // short of 15 units: still a tap
    step();
    up(0, 110, 361);
    EXPECT_EQ(clicks(), 3);
}

TEST_F(ScrollPanelTest, TheListFollowsTheFingerUpAndDownOnly) {
    fill(10, 100);
    down(0, 100, 200);
    move(0, 160, 240);
    step();
    EXPECT_EQ(targetY(), 340);
    EXPECT_EQ(frame()->Children.Get(1)->Position.Get().x, 0);
    EXPECT_NEAR(contentY(), 304, 1e-4f); // trailing the target by 10 % a frame
    move(0, 40, 240);
    step();
    EXPECT_EQ(targetY(), 340);
    EXPECT_EQ(frame()->Children.Get(0)->Position.Get().x, 0);
    up(0, 40, 240);
}

TEST_F(ScrollPanelTest, AFlickGlidesOnWithDecayingSpeedFromItsOwnMotion) {
    fill(10, 100);
    for (int round = 0; round < 2; ++round) {
        flick(40);
        float y = targetY();
        float speed = 40;
        for (int i = 0; i < 5; ++i) {
            panel->update();
            speed *= 0.9f;
            y += speed;
            EXPECT_NEAR(targetY(), y, 1e-3f) << "round " << round << " frame " << i;
        }
        settle();
    }
}

TEST_F(ScrollPanelTest, PulledPastEitherEndItSpringsBack) {
    fill(10, 100);
    struct Case {
        const char* end;
        float pull;
        float bound;
    } cases[] = {{"top", -100, 300}, {"bottom", 800, 1000}};
    for (const Case& c : cases) {
        down(0, 100, 200);
        move(0, 100, 200 + c.pull);
        step();
        up(0, 100, 200 + c.pull);
        panel->update(); // the glide finds the target out of bounds
        const float start = targetY();
        float rest = c.bound - start;
        for (int i = 0; i < 3; ++i) {
            const float content = contentY();
            panel->update();
            rest *= 0.85f;
            EXPECT_NEAR(targetY(), c.bound - rest, 1e-3f) << c.end << " " << i;
            float eased = content + (targetY() - content) * 0.1f;
            if ((c.pull < 0 && eased < 300) || (c.pull > 0 && eased > 1000)) eased += (c.bound - eased) * 0.25f;
            EXPECT_NEAR(contentY(), eased, 1e-3f) << c.end << " " << i;
        }
        settle();
        for (int i = 0; i < 200; ++i) panel->update();
        EXPECT_NEAR(targetY(), c.bound, 0.1f) << c.end;
        EXPECT_NEAR(contentY(), c.bound, 0.1f) << c.end;
        // The speed spent against the end does not come back with a tap that nudges the list inward.
        const float inward = c.pull < 0 ? 5.f : -5.f;
        down(0, 100, 200);
        move(0, 100, 200 + inward);
        step();
        up(0, 100, 200 + inward);
        const float nudged = targetY();
        for (int i = 0; i < 5; ++i) panel->update();
        EXPECT_NEAR(targetY(), nudged, 0.1f) << c.end;
    }
}

TEST_F(ScrollPanelTest, AListShorterThanItsFrameStaysAtItsStart) {
    fill(1, 100);
    flick(60);
    float lowest = targetY();
    for (int i = 0; i < 300; ++i) {
        panel->update();
        lowest = std::min(lowest, std::min(targetY(), contentY()));
    }
    EXPECT_EQ(panel->getState(), ScrollPanel::IDLE);
    EXPECT_GE(lowest, 299.9f);
    EXPECT_NEAR(targetY(), 300, 0.1f);
    EXPECT_NEAR(contentY(), 300, 0.1f);
}

TEST_F(ScrollPanelTest, OneFingerDragsAndOthersAreIgnored) {
    fill(10, 100);
    down(1, 100, 200); // the drag may begin with any finger
    down(0, 120, 200);
    move(1, 100, 240);
    move(0, 120, 300);
    step();
    EXPECT_EQ(targetY(), 340);
    up(0, 120, 300); // the other finger lifts: the drag goes on
    move(1, 100, 260);
    step();
    EXPECT_EQ(targetY(), 360);
    EXPECT_EQ(panel->getState(), ScrollPanel::DRAGGING);
    up(1, 100, 260);
    settle();

    // Later touches beside the panel leave the list where it is.
    const float rest = targetY();
    down(0, 300, 200);
    move(0, 300, 400);
    step();
    up(0, 300, 400);
    step();
    EXPECT_EQ(targetY(), rest);
}

} // namespace
