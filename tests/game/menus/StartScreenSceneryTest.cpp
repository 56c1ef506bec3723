/*
 * Tests the moving scenery of the start screen: logo, sun, corner buttons, swipe sign and chaser.
 * The background and overlay are built directly, with no menu around them, and stepped with chosen
 * time spans so that positions can be worked out by hand. Both watch the flow controller's mIdle,
 * which the tests switch to send parts away and bring them back. The overlay also keeps its start
 * delay across objects, so the order of visits matters.
 */
#include <gtest/gtest.h>

#include "game/menus/MenuController_startScreen.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StartScreeen_background.h"
#include "game/menus/StartScreeen_overlay.h"
#include "game/menus/StartScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MathHelper.h"
#include "libs/GuiSystem2/VXButton.h"
#include "runtime/system/Random.h"
#include "tests/game/menus/StartScreenFixture.h"

namespace {

// The screen size in points; expected places are given as fractions of it.
const float kW = 320, kH = 480;

class StartScreenSceneryTest : public StartScreenFixture {
protected:
    void SetUp() override {
        StartScreenFixture::SetUp();
        // No menu is shown in these tests, so the menu controller is created before the parts are
        // built.
        MenuController_startScreen::I();
    }
    // Only the elapsed time is filled in; the two pointers stay null.
    static GUIControl::UpdateData step(float dt) { return GUIControl::UpdateData{nullptr, dt, nullptr}; }
};

TEST_F(StartScreenSceneryTest, TheLogoIsInPlaceAtOnceAndSlidesOutAndBackInAFifthOfASecond) {
    StartScreeen_background b(MenuItem::MENU_NONE);
    GUIControl* logo = b.getLogo();
    const Vector2 in(0.5f * kW, 0.75f * kH);
    // Half the logo's height above the top edge, so that it is just out of sight.
    const Vector2 out(0.5f * kW, kH + 0.5f * logo->Size.Get().y);
    b.UpdateLoop(step(1.f / 60));
    EXPECT_EQ(logo->Position.Get(), in);
    StartScreenController::I()->mIdle = false;
    // 0.1 s of the 0.2 s slide puts the logo midway between the two places.
    b.UpdateLoop(step(0.1f));
    EXPECT_NEAR(logo->Position.Get().y, (in.y + out.y) / 2, 0.5f) << "half way at half the time";
    b.UpdateLoop(step(0.1f));
    EXPECT_EQ(logo->Position.Get(), out);
    // A step far longer than the slide must not carry the logo beyond its end.
    b.UpdateLoop(step(1.f));
    EXPECT_EQ(logo->Position.Get(), out) << "held at the end";
    StartScreenController::I()->mIdle = true;
    b.UpdateLoop(step(0.2f));
    EXPECT_EQ(logo->Position.Get(), in);
}

TEST_F(StartScreenSceneryTest, TheSunTurnsAFixedAngleEveryFrame) {
    StartScreeen_background b(MenuItem::MENU_NONE);
    // No time is passed in, so the turn depends on the number of updates: four make 0.01.
    for (int i = 0; i < 4; ++i) b.update();
    EXPECT_FLOAT_EQ(b.getSun()->Rotation.Get(), 4 * 0.0025f);
}

TEST_F(StartScreenSceneryTest, TheButtonsSitInTheLowerCornersAndTheSwipeDisablesThem) {
    StartScreeen_background b(MenuItem::MENU_NONE);
    EXPECT_EQ(b.getOptionsButton()->Position.Get(), Vector2(0, 0));
    EXPECT_EQ(b.getMoreGamesButton()->Position.Get(), Vector2(kW, 0));
    // With the pivot at its lower right corner, a button placed at x 320 lies wholly inside the
    // screen.
    EXPECT_EQ(b.getMoreGamesButton()->Pivot.Get(), Vector2(1, 0));
    // The buttons are disabled by the notice itself, with no update in between.
    StartScreenController::I()->ntf_swipe();
    EXPECT_FALSE(b.getOptionsButton()->Enabled.Get());
    EXPECT_FALSE(b.getMoreGamesButton()->Enabled.Get());
}

TEST_F(StartScreenSceneryTest, MoreGamesOfflineTellsThatAConnectionIsNeeded) {
    StartScreeen_background b(MenuItem::MENU_NONE);
    click(b.getMoreGamesButton());
    // The click only asks for the message; it becomes the active one in this update.
    ModalViewMessageController::I()->update();
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::YOU_NEED_INTERNET);
}

TEST_F(StartScreenSceneryTest, TheSignShrinksAwayWhenTheScreenStopsWaitingAndBouncesEveryThreeSeconds) {
    StartScreeen_overlay o(MenuItem::MENU_NONE);
    GUIControl* sign = o.getSign();
    EXPECT_EQ(o.getSignBase(), Vector2(0.5f * kW, 0.51f * kH));
    o.UpdateLoop(step(0.f));
    // The scale carries an extra 0.0001, so it reads 1.0001 at full size and 0.0001 when shrunk,
    // and never becomes zero.
    EXPECT_FLOAT_EQ(sign->Transform.Get().TransformVector(Vector2(1, 0)).x, 1.0001f) << "full size at once";
    EXPECT_EQ(sign->Position.Get(), o.getSignBase());
    o.UpdateLoop(step(0.5f));
    EXPECT_NE(sign->Position.Get(), o.getSignBase()) << "bouncing";
    o.UpdateLoop(step(0.5f));
    // The steps add up to 2 s, past the bounce but still inside the three-second round.
    o.UpdateLoop(step(1.f));
    EXPECT_EQ(sign->Position.Get(), o.getSignBase()) << "resting between bounces";
    StartScreenController::I()->mIdle = false;
    o.UpdateLoop(step(0.2f));
    EXPECT_FLOAT_EQ(sign->Transform.Get().TransformVector(Vector2(1, 0)).x, 0.0001f);
}

TEST_F(StartScreenSceneryTest, TheChaserWaitsTwoSecondsOnTheFirstVisitOnly) {
    {
        // The inner scope destroys this overlay before the next visit begins.
        StartScreeen_overlay o(MenuItem::MENU_NONE);
        const Vector2 start = o.getChaser()->Position.Get();
        // 119 frames are about 1.98 s, just short of the two-second delay.
        for (int i = 0; i < 119; ++i) o.UpdateLoop(step(1.f / 60));
        EXPECT_EQ(o.getChaser()->Position.Get(), start);
        for (int i = 0; i < 3; ++i) o.UpdateLoop(step(1.f / 60)); // the sum of the frames may fall short
        EXPECT_GT(o.getWalkProgress(), 0.f);
    }
    StartScreeen_overlay again(MenuItem::MENU_NONE);
    again.UpdateLoop(step(0.3f));
    // A crossing takes 3 s, so 0.3 s without any delay gives 0.1.
    EXPECT_NEAR(again.getWalkProgress(), 0.1f, 1e-5f) << "the next visit walks at once";
}

TEST_F(StartScreenSceneryTest, TheChaserTurnsOnlyAtTheEdgesAndIsMirroredWalkingRight) {
    StartScreeen_overlay::resetStartDelay();
    StartScreeen_overlay o(MenuItem::MENU_NONE);
    // Uses up the delay exactly, so the walk starts from zero in the loop below.
    o.UpdateLoop(step(2.f)); // the delay
    const Box box = GUISkin::Skin()->Rect("Start menu/pelinora");
    // Swapping left and right in the texture box flips the picture.
    const Box mirrored(box.right, box.top, box.left, box.bottom);
    // A fixed seed makes the random wait at the edge the same in each run.
    sys::Random::seed(3);
    int turnsMidway = 0;
    // 179 frames are about 2.98 s of the 3 s crossing, so the chaser must still be on its way.
    for (int i = 0; i < 179; ++i) {
        o.UpdateLoop(step(1.f / 60));
        turnsMidway += o.isWalkingLeft() ? 1 : 0;
        EXPECT_EQ(o.getChaser()->TextureBox.Get(), mirrored) << i;
    }
    EXPECT_EQ(turnsMidway, 0);
    EXPECT_LT(o.getWalkProgress(), 1.f);
    const float width = o.getChaser()->Size.Get().x;
    // At the right edge it waits, about 200 frames on average, then walks back.
    int waited = 0;
    // The limit keeps the test from hanging if the chaser never turns; it is far above the average
    // wait.
    while (!o.isWalkingLeft() && waited < 5000) {
        o.UpdateLoop(step(1.f / 60));
        ++waited;
        // The frame in which it turns is left out, since the position is only fixed while it
        // waits.
        if (!o.isWalkingLeft()) {
            EXPECT_NEAR(o.getChaser()->Position.Get().x, kW + 0.6f * width, 1e-3f);
        }
    }
    ASSERT_TRUE(o.isWalkingLeft());
    EXPECT_EQ(cues->ids(), std::vector<int>{66}) << "its shadow sound as it turns";
    // The picture is compared after one more step, once the walk back is under way.
    o.UpdateLoop(step(1.f / 60));
    EXPECT_EQ(o.getChaser()->TextureBox.Get(), box);
}

TEST_F(StartScreenSceneryTest, TheChasersStepsBobItTenTimesACrossing) {
    StartScreeen_overlay o(MenuItem::MENU_NONE);
    o.UpdateLoop(step(2.f));
    // 0.15 s of 3 s is 0.05, the middle of a step that spans 0.1, where the lift peaks at 0.07 of
    // 480, or 33.6 points.
    o.UpdateLoop(step(0.15f)); // progress 0.05: the top of the first step
    EXPECT_NEAR(o.getChaser()->Position.Get().y, 0.07f * kH, 1e-3f);
    o.UpdateLoop(step(0.15f)); // 0.1: on the ground
    // The wider tolerance allows for rounding in the added times, which can leave the progress
    // slightly off 0.1.
    EXPECT_NEAR(o.getChaser()->Position.Get().y, 0.f, 0.02f);
}

} // namespace
