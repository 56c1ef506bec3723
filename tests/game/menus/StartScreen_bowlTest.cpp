/*
 * Checks the start screen's bowl and its frame animations by reading the frame tables back and
 * stepping playback by hand in fixed time steps. Several cases build a StartScreen_bowl directly
 * and call its handlers, while the leap goes through StartScreenController so that the swipe, the
 * hidden fish and the unloading state are seen together. The flag for an ended idle loop is static
 * and outlives any one bowl, so it has to be reset between bowls that read it. Chance is fixed by
 * seeding the random generator just before the update that draws from it.
 */
#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenMenu.h"
#include "game/menus/StartScreen_bowl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MathHelper.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/system/Random.h"
#include "tests/game/menus/StartScreenFixture.h"

namespace {

using Animation = StartScreen_bowl::Animation;

class StartScreen_bowlTest : public StartScreenFixture {
protected:
    void SetUp() override {
        StartScreenFixture::SetUp();
        // The atlas the animations look their frames up in.
        MenuController_startScreen::I();
    }
    // A seed whose first draw of MathHelper::Random is at most, or above, the given value.
    static uint64_t seedDrawing(bool atMost, float value) {
        // The search has no upper bound and ends at the first seed that fits. Its trial draw moves
        // the generator on by one, so the caller has to seed again with the result to get that
        // draw.
        for (uint64_t seed = 1;; ++seed) {
            sys::Random::seed(seed);
            if ((MathHelper::Random() <= value) == atMost) return seed;
        }
    }
    static GUIControl::UpdateData step(float dt) { return GUIControl::UpdateData{nullptr, dt, nullptr}; }
};

// Counts what an animation reports.
struct Reports {
    int finished = 0;
    int looped = 0;
    void Finished(Animation*) { ++finished; }
    void Looped(Animation*) { ++looped; }
    void listen(Animation& a) {
        // The handlers point at this object, so it has to stay in place while the animation can
        // still report.
        a.Finished += event_handler(this, &Reports::Finished);
        a.Looped += event_handler(this, &Reports::Looped);
    }
};

TEST_F(StartScreen_bowlTest, AddFramePadsWithThePreviousPictureUpToTheFramesPlace) {
    StartScreen_bowl b(MenuItem::MENU_NONE);
    GUISkin* skin = GUISkin::Skin();
    // The expected height scales with the layout: a row's height times k, plus one percent of the
    // screen height. A row of 162 gives 162 * 0.00245 = 0.3969 of the bowl front's height, plus
    // h1.
    const float h1 = 0.01f * Globals::I()->getScreenHeight();
    const float k = 0.00245f * b.getBowlFront()->Size.Get().y;
    // The jump's rows: first frame, last frame, picture and height in k.
    const struct {
        // Picture number n stands at index n - 1, and the gap before the next picture repeats it:
        // 0001 covers indexes 0 to 5 because 0007 starts at index 6.
        int first, last;
        const char* sprite;
        float height;
    } jumpRows[] = {{0, 5, "Start menu/fish_jump_0001", -19},  {6, 11, "Start menu/fish_jump_0007", 162},
                    {12, 17, "Start menu/fish_jump_0013", 300}, {18, 23, "Start menu/fish_jump_0019", 300},
                    {24, 29, "Start menu/fish_jump_0025", 275}, {30, 35, "Start menu/fish_jump_0031", 250},
                    {36, 41, "Start menu/fish_jump_0037", 204}, {42, 47, "Start menu/fish_jump_0043", 140},
                    {48, 48, "Start menu/fish_jump_0049", 42}};
    Animation& jump = b.getJump();
    ASSERT_EQ(jump.getFrameCount(), 80);
    for (const auto& r : jumpRows)
        for (int f = r.first; f <= r.last; ++f) {
            SCOPED_TRACE(f);
            EXPECT_EQ(jump.getBox(f), skin->Rect(r.sprite));
            EXPECT_NEAR(jump.getOffset(f).x, 0.f, 1e-4f);
            EXPECT_NEAR(jump.getOffset(f).y, r.height * k + h1, 1e-3f);
        }
    // The last picture is reached at index 48. The 31 frames after it keep that picture but move
    // it 1000 points to the left, so the animation runs on with the fish out of sight.
    for (int f = 49; f < 80; ++f) {
        EXPECT_EQ(jump.getOffset(f), Vector2(-1000, 0)) << f;
        EXPECT_EQ(jump.getBox(f), skin->Rect("Start menu/fish_jump_0049")) << f;
    }

    const struct {
        int first, last;
        const char* sprite;
        Vector2 offset;
    } splashRows[] = {{0, 3, "Start menu/fish_jump_splash_0001", {0, 0}},
                      {4, 7, "Start menu/fish_jump_splash_0005", {0, 0}},
                      {8, 11, "Start menu/fish_jump_splash_0009", {0, 0}},
                      {12, 15, "Start menu/fish_jump_splash_0013", {0, 0}},
                      {16, 19, "Start menu/fish_jump_splash_0017", {0, 0}},
                      {20, 20, "Start menu/fish_jump_splash_0021", {0, 0}},
                      {21, 22, "Start menu/fish_jump_splash_0021", {-1000, 0}}};
    Animation& splash = b.getSplashAnimation();
    ASSERT_EQ(splash.getFrameCount(), 23);
    for (const auto& r : splashRows)
        for (int f = r.first; f <= r.last; ++f) {
            EXPECT_EQ(splash.getBox(f), skin->Rect(r.sprite)) << f;
            EXPECT_EQ(splash.getOffset(f), r.offset) << f;
        }

    // Index 1 still shows 0001 and index 15 still shows 0015, so a picture is held past its own
    // index, and the last one is held to fill the sixteenth frame.
    EXPECT_EQ(b.getIdle().getFrameCount(), 16);
    EXPECT_EQ(b.getIdle().getBox(15), skin->Rect("Start menu/fish_0015"));
    EXPECT_EQ(b.getIdle().getBox(1), skin->Rect("Start menu/fish_0001"));
    EXPECT_EQ(b.getSecondIdle().getFrameCount(), 16);
    EXPECT_EQ(b.getSecondIdle().getBox(0), skin->Rect("Start menu/fish_0017"));
    EXPECT_EQ(b.getSecondIdle().getBox(15), skin->Rect("Start menu/fish_0031"));
    EXPECT_EQ(b.getPlantAnimation().getFrameCount(), 8);
    EXPECT_EQ(b.getPlantAnimation().getBox(7), skin->Rect("Start menu/plant_0029"));
    // A frame whose place is already taken is appended.
    Animation a;
    a.AddFrame("Start menu/fish_0001", 1);
    a.AddFrame("Start menu/fish_0003", 1);
    EXPECT_EQ(a.getFrameCount(), 2);
}

TEST_F(StartScreen_bowlTest, ALoopFiresLoopedAtEachWrapAndAOnceAnimationStopsWithFinished) {
    GUIControl control;
    Animation a;
    // At 4 frames a second a step of 0.25 s moves exactly one frame, so counting updates below is
    // counting frames.
    a.framesPerSecond = 4;
    // The x offset equals n, so the position alone tells which frame is showing: 100 + 1 = 101 is
    // the first frame and 100 + 4 = 104 the fourth.
    for (int n = 1; n <= 4; ++n) a.AddFrame("Start menu/fish_000" + std::to_string(2 * n - 1), n, Vector2(n, 0));
    a.base = Vector2(100, 50);
    Reports reports;
    reports.listen(a);
    a.Play(&control, false);
    ASSERT_TRUE(a.IsAnimating());
    for (int i = 0; i < 12; ++i) a.UpdateControl(step(0.25f));
    EXPECT_EQ(reports.looped, 3) << "one wrap every four frames";
    EXPECT_EQ(reports.finished, 0);
    EXPECT_EQ(control.Position.Get(), Vector2(101, 50));
    EXPECT_EQ(control.Pivot.Get(), Vector2(0.5f, 0.5f));

    a.Play(&control, true);
    EXPECT_EQ(reports.finished, 1) << "a play over a running one ends it first";
    // Play starts over at the first frame, so three updates reach the fourth and last frame, and
    // one more is needed to end the animation.
    for (int i = 0; i < 3; ++i) a.UpdateControl(step(0.25f));
    EXPECT_TRUE(a.IsAnimating());
    EXPECT_EQ(control.Position.Get(), Vector2(104, 50));
    a.UpdateControl(step(0.25f));
    EXPECT_FALSE(a.IsAnimating());
    EXPECT_EQ(reports.finished, 2);
    EXPECT_EQ(reports.looped, 3) << "a once-animation never loops";
    // A finished animation has to leave the control's Update event, or it would go on being
    // stepped with the control.
    EXPECT_EQ(control.Update.Count(), 0);
}

TEST_F(StartScreen_bowlTest, AnAnimationWithoutFramesDoesNothing) {
    GUIControl control;
    control.Position = Vector2(7, 8);
    Animation a;
    Reports reports;
    reports.listen(a);
    a.Play(&control, false);
    a.UpdateControl(step(1.f));
    a.Play(&control, true);
    a.UpdateControl(step(1.f));
    EXPECT_EQ(control.Position.Get(), Vector2(7, 8));
    // Without frames there is no last frame to reach, so even a once-play stays in the animating
    // state and the control keeps its own position.
    EXPECT_TRUE(a.IsAnimating());
    EXPECT_EQ(reports.looped, 0);
}

TEST_F(StartScreen_bowlTest, TheLeapPlaysEightyFramesThenHidesTheFishAndUnloadsOnce) {
    StartScreenController::I()->request_activate();
    frame();
    StartScreenMenu* m = menu();
    // The controls are found by their place among the children, so adding or reordering children
    // in the start screen means changing these indexes too. The shop button is taken as the last
    // child.
    GUIControl* bowlHolder = m->getHolder()->Children.Get(3);
    GUIControl* fish = bowlHolder->Children.Get(1);
    GUIControl* splash = bowlHolder->Children.Get(2);
    auto* shop = dynamic_cast<VXButton*>(bowlHolder->Children.Get(bowlHolder->Children.Count() - 1));
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(splash->Visible.Get());
    StartScreenController::I()->ntf_swipe();
    EXPECT_TRUE(splash->Visible.Get());
    EXPECT_FALSE(shop->Enabled.Get());
    // The leap moves one frame per update. Stopping at 79 shows that nothing is hidden or unloaded
    // before the last frame has had its time.
    frames(79);
    EXPECT_TRUE(fish->Visible.Get());
    EXPECT_EQ(fish->Position.Get().x, -1000 + 0.5f * 320) << "the fish has left the bowl to the left";
    EXPECT_EQ(StartScreenController::I()->getState(), StartScreenController::SHOWN);
    // The eightieth update ends the jump, and it is this end, not the swipe, that hides the fish
    // and starts the unloading.
    frame();
    EXPECT_FALSE(fish->Visible.Get());
    EXPECT_EQ(StartScreenController::I()->getState(), StartScreenController::UNLOADING);
    EXPECT_TRUE(splash->Visible.Get()) << "the splash ends out of sight but stays visible";
}

TEST_F(StartScreen_bowlTest, TheSecondIdleNeedsTheFlagNoLeapAndALuckyDraw) {
    const struct {
        bool flag;
        bool leaping;
        bool lucky; // a draw of at most 0.33
        bool plays;
    } cases[] = {{true, false, true, true}, {true, false, false, false}, {false, false, true, false},
                 {true, true, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << c.leaping << c.lucky);
        StartScreen_bowl b(MenuItem::MENU_NONE);
        // The flag is shared by all bowls, so one left set by the previous case would let this one
        // play without its own loop.
        StartScreen_bowl::resetIdleLoopEnded();
        // The loop is reported before the jump starts, because a playing splash keeps the flag
        // from being set.
        if (c.flag) b.InBowlAnimLooped(&b.getIdle());
        if (c.leaping) b.StartJump();
        // Seeding comes last so that the first draw made in update() is the chosen one.
        sys::Random::seed(seedDrawing(c.lucky, 0.33f));
        b.update();
        EXPECT_EQ(b.getSecondIdle().IsAnimating(), c.plays);
        // An update uses the flag up even when the draw fails: in the second case it is cleared
        // although nothing plays, so the next chance comes with the next idle loop.
        EXPECT_EQ(StartScreen_bowl::getIdleLoopEnded(), c.leaping && c.flag) << "a leap keeps the flag";
    }
}

TEST_F(StartScreen_bowlTest, TheIdleLoopsFlagWaitsWhileTheSecondIdleOrTheSplashPlays) {
    StartScreen_bowl b(MenuItem::MENU_NONE);
    b.getSecondIdle().Play(b.getFish(), true);
    b.InBowlAnimLooped(&b.getIdle());
    EXPECT_FALSE(StartScreen_bowl::getIdleLoopEnded());
    // Each blocking animation is stopped before the next is tried, so that every refusal has a
    // single cause.
    b.getSecondIdle().Stop();
    b.getSplashAnimation().Play(b.getSplash(), true);
    b.InBowlAnimLooped(&b.getIdle());
    EXPECT_FALSE(StartScreen_bowl::getIdleLoopEnded());
    b.getSplashAnimation().Stop();
    b.InBowlAnimLooped(&b.getIdle());
    EXPECT_TRUE(StartScreen_bowl::getIdleLoopEnded());
    // The idle animation wraps once a second.
    StartScreen_bowl::resetIdleLoopEnded();
    // Fifteen steps make 15/16 s, one short of the wrap. A sixteenth is exact in binary, so the
    // next step lands on the full second without rounding error. Here the flag is set through the
    // idle animation's own Looped event, not by a direct call.
    for (int i = 0; i < 15; ++i) b.getIdle().UpdateControl(step(1.f / 16));
    EXPECT_FALSE(StartScreen_bowl::getIdleLoopEnded());
    b.getIdle().UpdateControl(step(1.f / 16));
    EXPECT_TRUE(StartScreen_bowl::getIdleLoopEnded());
}

} // namespace
