/*
 * Plays the exchange of medals for ranks that follows a run, frame by frame, and checks what it
 * stores and shows. A test sets the starting rank and medals with progress(), and afterRun()
 * accomplishes slots and builds the exchange. step() then advances one frame, while run() goes on
 * to the end and lists the stored values as they change. The controllers are shared globals, so
 * the table of cases has to reset them after each row.
 */
#include "game/missions/UpdateMissionsAndCheckpoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "game/core/Globals.h"
#include "game/menus/FullGameAccomplishAward.h"
#include "game/missions/CheckpointPanel.h"
#include "game/missions/MissionPanel.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "tests/game/missions/MissionPagesFixture.h"

namespace {

// The stored rank, medals and completions.
using Stored = std::tuple<int, int, int>;

class UpdateMissionsAndCheckpointsTest : public MissionPagesFixture {
protected:
    void SetUp() override {
        MissionPagesFixture::SetUp();
        menuState->set(MenuLogicController::GAMEOVER);
    }
    static Stored storedNow() { return Stored{stored(kRankKey), stored(kMedalsKey), stored(kCompletionsKey)}; }
    // What the goals page leaves behind after a run.
    static std::unique_ptr<UpdateMissionsAndCheckpoints> afterRun(std::initializer_list<int> slots) {
        // The order matters: the slots are accomplished first, then the goals page's refresh runs,
        // and only then is the exchange built on what these leave.
        accomplish(slots);
        MenuMissionController::I()->refresh_fetch_new_missions();
        return std::make_unique<UpdateMissionsAndCheckpoints>();
    }
    // A frame as the game scene runs it; answers whether the exchange is finished.
    static bool step(UpdateMissionsAndCheckpoints& exchange) {
        MenuAnimationController::I()->update();
        // The answer is kept until the mission controller has had its update, so the finishing
        // frame is a whole frame too.
        const bool finished = exchange.update();
        MissionController::I()->update();
        return finished;
    }
    // Every change of the stored values, in order, until the exchange is finished.
    static std::vector<Stored> run(UpdateMissionsAndCheckpoints& exchange) {
        // The values are compared once a frame, so two changes within the same frame would appear
        // as one entry.
        std::vector<Stored> changes;
        Stored last = storedNow();
        // The limit of 3000 frames turns an exchange that never finishes into a failed expectation
        // instead of an endless loop.
        for (int frame = 0; frame < 3000 && !step(exchange); ++frame) {
            if (storedNow() == last) continue;
            last = storedNow();
            changes.push_back(last);
        }
        return changes;
    }
};

TEST_F(UpdateMissionsAndCheckpointsTest, MedalsAreStoredAsTheyLandAndAFullPanelMakesWayForTheNextRank) {
    struct Case {
        const char* name;
        std::function<void()> before;
        std::initializer_list<int> accomplished;
        std::vector<Stored> changes;
        int needAfter;
        int medalsShownAfter;
    };
    // In the first row rank 0 needs three medals and has two. The first new medal fills it, giving
    // {0, 3, 0}, the next rank starts at {1, 0, 0}, and the second medal lands there as {1, 1, 0}.
    // In the third row five medals are paid: one fills rank 0 and four fill rank 1, which leaves
    // rank 2 empty.
    const Case cases[] = {
        {"two medals at a rank missing one", [] { progress(0, 2); }, {2}, {{0, 3, 0}, {1, 0, 0}, {1, 1, 0}}, 4, 1},
        {"nothing accomplished", [] { progress(0, 1); }, {}, {}, 3, 1},
        {"two rank-ups",
         [] { progress(0, 2, 0, {18, 60, 49, 43, 56, 83, 66, 31}); },
         {0, 1, 2},
         {{0, 3, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 4, 0}, {2, 0, 0}},
         5,
         0},
        // The day's script needs one medal; the reached rank's four are loaded all the same.
        {"a rank-up in the advent mode",
         [this] {
             progress(0, 2);
             playMissions(91, 92, 93);
         },
         {2},
         {{0, 3, 0}, {1, 0, 0}, {1, 1, 0}},
         4,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        auto exchange = afterRun(c.accomplished);
        EXPECT_EQ(run(*exchange), c.changes);
        EXPECT_EQ(exchange->getState(), 9);
        EXPECT_TRUE(exchange->update()) << "and on every later call";
        // The number of medals needed belongs to the rank reached at the end, and the panel must
        // have one holder for each of them.
        EXPECT_EQ(CheckpointController::I()->getCurCheckpoint_numberStarsToAccomplish(), c.needAfter);
        EXPECT_EQ(static_cast<int>(exchange->getCheckpointPanel()->getStarHolders().size()), c.needAfter);
        EXPECT_EQ(static_cast<int>(exchange->getCheckpointPanel()->getMedals().size()), c.medalsShownAfter);
        EXPECT_EQ(exchange->getMissionPanel(), nullptr);
        EXPECT_EQ(exchange->getFlyingMedal(), nullptr);
        EXPECT_TRUE(MissionController::I()->allSlotMissionsExist());
        EXPECT_FALSE(ModalViewMessageController::I()->modalviewActive());
        EXPECT_EQ(warnings("MenuMissionController::", "isMissionAccomplished", "ERROR"), 0);
        // The next row must not meet this row's controllers or flags. The flags are cleared one by
        // one because they lie in the store, which deleting the controllers does not empty. The
        // exchange itself is destroyed only at the end of the pass, after these deletes.
        XmasController::I()->setActive(false);
        delete CheckpointController::existing();
        delete MissionController::existing();
        delete MissionContainerController::existing();
        delete MenuMissionController::existing();
        for (int t = 0; t < MissionDef::NUM_MISSION_TYPES; ++t) eng::Store::get()->setBool(flagKey(t), false);
    }
}

TEST_F(UpdateMissionsAndCheckpointsTest, PassingTheLastRankCompletesTheGameAndOpensTheStarPresent) {
    progress(8, 9, 0, {18, 60, 49, 43, 56, 83, 66, 31});
    // The expected sequence depends on slot 0 paying three medals, so the test stops here if the
    // mission data say otherwise.
    ASSERT_EQ(slotType(0), 30);
    ASSERT_EQ(slot(0)->getStars(), 3);
    auto exchange = afterRun({0});
    // The first medal brings the last rank from 9 to 10. The rank then returns to 0 with one
    // completion, and the other two medals land on the first rank.
    EXPECT_EQ(run(*exchange), (std::vector<Stored>{{8, 10, 0}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}}));
    CheckpointPanel* panel = exchange->getCheckpointPanel();
    EXPECT_NE(panel->getAward(), nullptr) << "the new rank panel shows the completion";
    EXPECT_EQ(panel->getMedals().size(), 2u);
    // Every slot was completed and every flag cleared, so the lists start again.
    for (int t = 0; t < MissionDef::NUM_MISSION_TYPES; ++t) EXPECT_FALSE(flag(t)) << t;
    EXPECT_EQ((std::vector<int>{slotType(0), slotType(1), slotType(2)}), (std::vector<int>{18, 60, 49}));
    // The present is already open when the exchange reports that it is finished.
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::GIFT);
    EXPECT_EQ(GiftController::I()->get_active_type_giftType(), GIFTTYPES::ACCOMPLISHED_GAME);
    EXPECT_EQ(GiftController::I()->get_num_stars_achieved(), 10000);
}

// The medals left after the completion fill the first rank too: the exchange still ends as a completion, with
// the present and the flags cleared, and the second rank-up is kept.
TEST_F(UpdateMissionsAndCheckpointsTest, ACompletionAndThenAnotherRankUpInOneExchangeEndAsACompletion) {
    progress(8, 9, 0, {18, 60, 49, 43, 56, 83, 66, 31});
    // Four medals are needed for both steps: one completes the last rank and three fill the first,
    // which ends at {1, 0, 1}.
    ASSERT_EQ(slot(0)->getStars() + slot(1)->getStars(), 4);
    auto exchange = afterRun({0, 1});
    EXPECT_EQ(run(*exchange),
              (std::vector<Stored>{{8, 10, 0}, {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {1, 0, 1}}));
    // The second rank needs four medals, which shows that its checkpoint was loaded after the
    // completion.
    EXPECT_EQ(CheckpointController::I()->getCurCheckpoint_numberStarsToAccomplish(), 4);
    EXPECT_NE(exchange->getCheckpointPanel()->getAward(), nullptr);
    for (int t = 0; t < MissionDef::NUM_MISSION_TYPES; ++t) EXPECT_FALSE(flag(t)) << t;
    EXPECT_EQ(ModalViewMessageController::I()->getActiveType(), ModalViewMessageController::GIFT);
    EXPECT_EQ(GiftController::I()->get_active_type_giftType(), GIFTTYPES::ACCOMPLISHED_GAME);
}

TEST_F(UpdateMissionsAndCheckpointsTest, PayingBeginsInTheFourthFrameWithThePanelSlidingIn) {
    progress(0, 0);
    auto exchange = afterRun({0});
    // Three silent frames come first. The sound plays in the fourth, and the mission panel exists
    // only from the fifth, which is why it is fetched after one more step.
    for (int frame = 1; frame <= 3; ++frame) {
        step(*exchange);
        EXPECT_EQ(played("menu_goal_complete.OGG"), 0) << frame;
    }
    step(*exchange);
    EXPECT_EQ(played("menu_goal_complete.OGG"), 1);
    EXPECT_EQ(exchange->getMissionPanel(), nullptr);
    step(*exchange);
    MissionPanel* panel = exchange->getMissionPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->getSkipButton()->Visible());
    // The mission counts over runs, so its remaining amount shows; it has no completed look here.
    ASSERT_NE(panel->getToGoLabel(), nullptr);
    EXPECT_EQ(textsUnder(panel->getToGoLabel()->getHolder()).at(0),
              MenuMissionController::I()->getMission_old(MissionController::MISSION_0)->getXToGoString());
    EXPECT_EQ(panel->getHolder()->Colour().r, 255);
    EXPECT_EQ(panel->getMedals().size(), 1u);
    // In the frame in which the panel appears it still stands at the start of its slide. On a
    // screen 640 wide that is x = -320.
    const float w = Globals::I()->getScreenWidth(), h = Globals::I()->getScreenHeight();
    EXPECT_NEAR(panel->getHolder()->Position().x, -0.5f * w, 1e-3f);
    EXPECT_NEAR(panel->getHolder()->Position().y, 0.6f * h, 1e-3f);
    // Slot 0 pays a single medal, so the flying sound may be heard once in all the frames that
    // remain.
    int medalSounds = 0;
    while (!step(*exchange)) medalSounds += played("menu_medals_fly.OGG");
    EXPECT_EQ(medalSounds, 1);
}

// The running game's teardown deletes the menu moves before the score page that owns the exchange.
TEST_F(UpdateMissionsAndCheckpointsTest, ATeardownDuringASlideBringsNoMoveControllerBack) {
    progress(0, 0);
    auto exchange = afterRun({0});
    // The panel appears in the fifth frame, so after six the slide is under way. The assertion
    // below confirms that there is a panel to tear down.
    for (int frame = 0; frame < 6; ++frame) step(*exchange);
    ASSERT_NE(exchange->getMissionPanel(), nullptr);
    delete MenuAnimationController::existing();
    // The exchange is destroyed while no move controller exists. Its clean-up must not create a
    // new one, nor ask for the removal of a move that is gone, which would log the warning checked
    // last.
    exchange.reset();
    EXPECT_EQ(MenuAnimationController::existing(), nullptr);
    EXPECT_EQ(warnings("MenuAnimationController::", "removeAnimation", "ANIM WAS NOT FOUND"), 0);
}

} // namespace
