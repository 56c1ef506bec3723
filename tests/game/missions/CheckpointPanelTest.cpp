/*
 * Checks the panel that shows a checkpoint's medals: where its star holders stand, how many stored
 * medals it puts on them, and when the award badge appears. The panel takes its numbers at
 * construction from the state set up beforehand, so each test first stores the medal count or
 * calls progress() and only then builds a CheckpointPanel. Refused medals and clamped counts are
 * judged by the warnings in the fixture's log.
 */
#include "game/missions/CheckpointPanel.h"

#include <gtest/gtest.h>
#include <string>

#include "game/core/Globals.h"
#include "game/menus/FullGameAccomplishAward.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

class CheckpointPanelTest : public MissionPagesFixture {};

// Each x is worked out again from the row length k. With five holders the upper row has k = 3 and
// stands at -s, 0 and +s from the base; the lower has k = 2 and stands at -s/2 and +s/2, one tile
// down.
TEST_F(CheckpointPanelTest, TheHoldersStandInTwoRowsTheUpperTakingTheLargerHalf) {
    struct Case {
        int checkpoint;
        int need;
        int stored;
        int upper;
        int lower;
        int shown;
    };
    // A stored count that fills the panel is shown one short of full.
    const Case cases[] = {{2, 5, 5, 3, 2, 4}, {0, 3, 2, 2, 1, 2}, {14, 1, 0, 1, 0, 0}, {7, 10, 3, 5, 5, 3}};
    const float s = Globals::I()->getTileSize() * FitToScreenController::I()->getScaleToFitBestFit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        // The old controller goes before the count is stored, so that the next I() starts from the
        // new number. Deleting a null pointer does nothing.
        delete CheckpointController::existing();
        eng::Store::get()->setInt(kMedalsKey, c.stored);
        CheckpointController::I()->request_loadCheckpoint_missions_(
            static_cast<EnvironmentCheckpointDef::CHECKPOINT>(c.checkpoint));
        ASSERT_EQ(CheckpointController::I()->getCurCheckpoint_numberStarsToAccomplish(), c.need);
        CheckpointPanel panel;
        const auto& holders = panel.getStarHolders();
        ASSERT_EQ(static_cast<int>(holders.size()), c.need);
        const Vector2 base = panel.getContainer()->Size() * Vector2(0.5f, 0.56f);
        for (int i = 0; i < c.need; ++i) {
            const bool upper = i < c.upper;
            const int k = upper ? c.upper : c.lower;
            const int column = upper ? i : i - c.upper;
            EXPECT_NEAR(holders[i]->Position().x, base.x - (k - 1) * s / 2 + column * s, 1e-3f) << i;
            EXPECT_NEAR(holders[i]->Position().y, upper ? base.y : base.y - s, 1e-3f) << i;
        }
        EXPECT_EQ(static_cast<int>(panel.getMedals().size()), c.shown);
        for (int i = 0; i < c.shown; ++i) EXPECT_EQ(panel.getMedals()[i]->Parent(), holders[i]);
        EXPECT_EQ(panel.isAccomplished(), c.shown >= c.need);
    }
}

// Two of three medals are placed, so the next free holder has index 2. The third medal fills the
// panel, a fourth is refused with an ERROR line, and (0, 0) then stands for no free holder.
TEST_F(CheckpointPanelTest, AFullPanelTakesNoMedalAndHasNoFreeHolder) {
    progress(0, 2);
    CheckpointPanel panel;
    const Vector2 next = panel.getNextStarHolderWorldPos();
    EXPECT_EQ(next, panel.getContainer()->LocalToWorld(panel.getStarHolders()[2]->Position()));
    panel.addMedal();
    EXPECT_TRUE(panel.isAccomplished());
    panel.addMedal();
    EXPECT_EQ(panel.getMedals().size(), 3u);
    EXPECT_EQ(warnings("CheckpointPanel::", "addMedal", "ERROR"), 1);
    EXPECT_EQ(panel.getNextStarHolderWorldPos(), Vector2(0, 0));
    EXPECT_EQ(warnings("CheckpointPanel::", "getNextStarHolderWorldPos", "totMedals>= totHolders ERROR"), 1);
}

// A damaged store may hold any count: the panel places no more than it has containers, and says so once.
TEST_F(CheckpointPanelTest, AStoredMedalCountOutOfRangeIsClampedWithAWarning) {
    const struct {
        const char* what;
        int stored;
        bool rankLoaded; // else no containers
    } cases[] = {{"negative", -4, true}, {"huge, before the rank is loaded", 100000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete CheckpointController::existing();
        eng::Store::get()->setInt(kMedalsKey, c.stored);
        if (c.rankLoaded) CheckpointController::I()->request_loadCheckpoint_missions_(EnvironmentCheckpointDef::CHECKPOINT(0));
        // Emptied after the load, so that only what the constructor writes is counted below.
        log.clear();
        CheckpointPanel panel;
        EXPECT_TRUE(panel.getMedals().empty());
        EXPECT_EQ(warnings("CheckpointPanel::", "CheckpointPanel", " the stored medal count " + std::to_string(c.stored)),
                  1);
        // The count is clamped before medals are added, so addMedal has none to refuse.
        EXPECT_EQ(warnings("CheckpointPanel::", "addMedal", "ERROR"), 0);
    }
}

TEST_F(CheckpointPanelTest, TheBadgeComesWithTheFirstCompletion) {
    for (int completions : {0, 1, 3}) {
        SCOPED_TRACE(completions);
        progress(0, 0, completions);
        CheckpointPanel panel;
        ASSERT_EQ(panel.getAward() != nullptr, completions >= 1);
        // Zero completions give a null award, so the badge's place is checked only for one and
        // three.
        if (!panel.getAward()) continue;
        EXPECT_EQ(panel.getAward()->getHolder()->Parent(), panel.getContainer());
        EXPECT_EQ(panel.getAward()->getHolder()->Position(), panel.getContainer()->Size() * Vector2(0.85f, 0.8f));
    }
}

} // namespace
