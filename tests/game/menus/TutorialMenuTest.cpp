/*
 * Builds the panel shown in place of goals, once for the tutorial and once for online play, and
 * compares its text and picture with the screen size. Both cases share the layout and differ in
 * the text. The holder starts without a parent, and the test hangs it on the GUI root to see it
 * leave with its panel.
 */
#include "game/menus/TutorialMenu.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "tests/game/run/RunFixture.h"

namespace {

using TutorialMenuTest = RunFixture;

TEST_F(TutorialMenuTest, TheTutorialOrOnlineTextBelowTheGoalPicture) {
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    const float fit = FitToScreenController::I()->getScaleToFitBestFit();
    struct Case {
        bool online;
        const char* text;
    };
    for (const Case& c : {Case{false, "There are no goals \n during the tutorial"},
                          Case{true, "There are no goals \n during online play"}}) {
        SCOPED_TRACE(c.online);
        TutorialMenu panel(c.online);
        GUIControl* holder = panel.getHolder();
        EXPECT_TRUE(holder->PassThrough.Get());
        EXPECT_EQ(holder->Parent.Get(), nullptr);
        ASSERT_EQ(holder->Children.Count(), 2);
        GUIControl* label = holder->Children.Get(0);
        EXPECT_EQ(textsUnder(label), std::vector<std::string>{c.text});
        EXPECT_EQ(label->Position.Get(), Vector2(0.5f * w, 0.515f * h));
        EXPECT_EQ(label->Children.Get(0)->Size.Get(), Vector2(0.8f * w, 0.15f * h));
        GUIControl* icon = holder->Children.Get(1);
        EXPECT_EQ(icon->Position.Get(), Vector2(0.5f * w, 0.66f * h));
        EXPECT_EQ(icon->TextureBox.Get(), GUISkin::Skin()->Rect("goals menu/goal_reach_ingame"));
        // The picture keeps its sprite's size times the best fit, while the text box above is a
        // plain share of the screen.
        EXPECT_EQ(icon->Size.Get(), GUISkin::Skin()->SizeFromRect("goals menu/goal_reach_ingame") * Vector2(fit));
        EXPECT_EQ(icon->Pivot.Get(), Vector2(0.5f, 0.5f));
        // Attached last, after the missing parent was checked. The panel is destroyed at the end
        // of this pass.
        holder->Parent = guiRoot();
    }
    // Gone with its page, every control of it.
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
    EXPECT_FALSE(log.contains("WARNING"));
}

} // namespace
