/*
 * Checks a mission panel on its own, without frames or a menu strip: where its parts stand, how
 * its medals are used up, and what its skip button starts. The first constructor argument asks for
 * a panel with medals, the second is the page that receives the skip, which may be null.
 */
#include "game/missions/MissionPanel.h"

#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/missions/MissionMenu.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

class MissionPanelTest : public MissionPagesFixture {};

TEST_F(MissionPanelTest, TheElementsStandAtTheirFractionsOfTheFrame) {
    MissionPanel panel(false, nullptr);
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    const float fit = FitToScreenController::I()->getScaleToFitBestFit();
    GUIControl* frame = panel.getFrame();
    const Vector2 f = frame->Size();
    EXPECT_NEAR(f.x, 0.75f * w, 1e-3f);
    EXPECT_NEAR(f.y, 0.2f * h, 1e-3f);
    EXPECT_EQ(frame->TextureBox(), GUISkin::Skin()->RectHardEdge("score menu/box_boarder"));
    // The same margin, 0.01 of the screen's measure, is taken off both sides, and the centred
    // position spreads it evenly around the box.
    EXPECT_EQ(panel.getInnerBox()->Size(), f - Vector2(0.01f * Globals::I()->getScreenWH()));
    EXPECT_EQ(panel.getInnerBox()->Position(), f * 0.5f);
    VXButton* skip = panel.getSkipButton();
    EXPECT_EQ(skip->Pivot(), Vector2(0.f, 1.f));
    EXPECT_EQ(skip->Position(), f);
    EXPECT_EQ(skip->Size(), GUISkin::Skin()->SizeFromRect("goals menu/lock") * Vector2(fit));
    EXPECT_EQ(panel.getIcon()->Position(), f * Vector2(0.12f, 0.33f));
    EXPECT_EQ(panel.getIcon()->TextureBox(), GUISkin::Skin()->Rect("goals menu/goal_avoid")) << "icon 0 until filled";
    // The to-go container does not exist until a text is set, so callers have to expect null.
    EXPECT_EQ(panel.getToGoContainer(), nullptr);
    panel.setToGoInfo("3 to go");
    EXPECT_EQ(panel.getToGoContainer()->Position(), f * Vector2(0.4f, 0.15f));
    EXPECT_EQ(panel.getToGoContainer()->Parent(), panel.getInnerBox());
}

TEST_F(MissionPanelTest, TheMedalsFlyFromTheLeftmostAndWarnOnceNoneIsLeft) {
    MissionPanel panel(true, nullptr);
    panel.getHolder()->Position = Vector2(100, 200);
    // Five are asked for and three are made, the most a panel shows.
    panel.setNumMedals(5);
    const Vector2 f = panel.getFrame()->Size();
    ASSERT_EQ(panel.getMedals().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel.getMedals()[i]->Position(), f * Vector2(0.4f - 0.125f * i, -0.45f)) << i;
    // The medals stand at 0.4, 0.275 and 0.15 of the width, so the next one to fly is the last in
    // the list. Its place is given in world coordinates, with the holder's offset added.
    EXPECT_EQ(panel.getNextStarWorldPos(), Vector2(100, 200) + f * Vector2(0.15f, -0.45f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel.doesMoreStarsExist());
        panel.removeNextStar();
    }
    EXPECT_FALSE(panel.doesMoreStarsExist());
    // With none left the position falls back to zero with a warning, and a further removal only
    // logs an error.
    EXPECT_EQ(panel.getNextStarWorldPos(), Vector2(0, 0));
    panel.removeNextStar();
    EXPECT_EQ(warnings("MissionPanel::", "getNextStarWorldPos", " no more stars exist "), 1);
    EXPECT_EQ(warnings("MissionPanel::", "removeNextStar", "ERROR"), 1);
    // A panel without a page ignores its skip button.
    panel.getSkipButton()->Click(nullptr);
}

TEST_F(MissionPanelTest, ItsSkipButtonOffersTheSkipForItsPage) {
    progress(0, 0);
    MissionMenu page;
    // The click has to reach the page through the panel, which leaves the page registered as the
    // receiver of the answer.
    page.getPanel(2)->getSkipButton()->Click(nullptr);
    EXPECT_EQ(ModalViewMessageController::I()->getMissionMenu(), &page);
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::UNLOCK_MISSION);
}

} // namespace
