/*
 * Checks the statistics page: its layout at 320 x 480, the texts it takes from its sources, the
 * medals of the rank box and the weekly button. Each test prepares the stored values and
 * controllers first and then builds the page, because the rank name and the multiplier are settled
 * while it is built. The star count and the statistics are checked again after update() calls,
 * which also hand out the medals one at a time. A probe stands in for the menu state so that a
 * test can decide when the score page counts as done.
 */
#include "game/menus/StatsMenu.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SessionController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/Stats.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Store.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using Texts = std::vector<std::string>;

struct DoneCountingProbe : MenuStateProbe {
    // The member is set directly, so the medals can be released without running a score page.
    void doneCounting(bool done) { mScoreScreenDoneCounting = done; }
};

class StatsMenuTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The fixture's own menu state is replaced by the probe. Both pointers then name the same
        // object: menuState for the code under test, logic for the extra setter.
        delete menuState;
        logic = new DoneCountingProbe();
        menuState = logic;
        // An active tutorial changes the multiplier shown, x23 in place of x10, so it is off
        // unless a test turns it on.
        SessionController::I()->setTutorialActive(false);
    }
    void TearDown() override {
        // The page goes first, while the controllers and menu state it was built on still exist.
        page.reset();
        MenuFixture::TearDown();
    }
    StatsMenu& build() {
        // On a rebuild the new page is constructed before the assignment destroys the old one, so
        // two pages exist for a moment. Pointers taken from the old page are dead afterwards.
        page = std::make_unique<StatsMenu>(MenuItem::MENU_STATS);
        return *page;
    }
    Texts values() {
        Texts texts;
        for (int i = 0; i < StatsMenu::kNumValues; ++i) texts.push_back(text(page->getValueLabel(i)));
        return texts;
    }
    // Takes the first text found under the label's holder; at() throws if there is none.
    static std::string text(VXGuiLabel* label) { return textsUnder(label->getHolder()).at(0); }
    // Relies on the multiplier being the last label the page adds.
    std::string multiplier() { return text(page->getLabels().back()); }
    // The checkpoint's missions loaded, with this many medals gathered toward the next rank.
    static void rank(EnvironmentCheckpointDef::CHECKPOINT checkpoint, int medals) {
        // The missions are loaded first, so that the medals count toward the rank of this
        // checkpoint.
        CheckpointController::I()->request_loadCheckpoint_missions_(checkpoint);
        for (int i = 0; i < medals; ++i) CheckpointController::I()->ntfGotOneMoreStar();
    }

    DoneCountingProbe* logic = nullptr;
    std::unique_ptr<StatsMenu> page;
};

TEST_F(StatsMenuTest, TheFrameOfThreeBoxesAt320x480) {
    build();
    // u = 4 and v = 12 at this size.
    GUIControl* frame = page->getFrame();
    EXPECT_EQ(frame->Size.Get().x, 264.f);
    // From the bottom up: 4 + 96 + 4 + 96 + 4 + 110.4 + 4 = 318.4, which is three boxes with a gap
    // of u = 4 around each. The rank box, 0.23 of the height, is the lowest, and the other two
    // take 0.2 each.
    EXPECT_NEAR(frame->Size.Get().y, 318.4f, 1e-3f);
    EXPECT_EQ(frame->Position.Get(), Vector2(160, 240));
    EXPECT_EQ(frame->TextureBox.Get(), GUISkin::Skin()->RectHardEdge("score menu/box_boarder"));
    EXPECT_EQ(page->getRankBox()->Position.Get(), Vector2(4, 4));
    EXPECT_NEAR(page->getLifetimeBox()->Position.Get().y, 0.23f * 480 + 8, 1e-3f);
    EXPECT_NEAR(page->getRecordsBox()->Position.Get().y, 0.43f * 480 + 12, 1e-3f);
    EXPECT_EQ(page->getRecordsBox()->Size.Get(), Vector2(256, 96));
    EXPECT_NEAR(page->getRankBox()->Size.Get().y, 0.23f * 480, 1e-3f);
    EXPECT_EQ(page->getLifetimeBox()->TextureBox.Get(), GUISkin::Skin()->RectHardEdge("score menu/box_tovik"));
    // With its pivot at the middle of its lower edge, the counter stands on top of the frame,
    // centred at 264 / 2 = 132.
    EXPECT_EQ(page->getStarCounter()->Position.Get(), Vector2(132, frame->Size.Get().y));
    EXPECT_EQ(page->getStarCounter()->Pivot.Get(), Vector2(0.5f, 0.f));
    // The records' title bar sits one v under the box's top, in its middle.
    GUIControl* recordsTitle = page->getLabels()[0]->getHolder()->Parent.Get();
    EXPECT_EQ(recordsTitle->Position.Get(), Vector2(128, 96 - 12));
    EXPECT_TRUE(recordsTitle->PassThrough.Get());
    VXButton* weekly = page->getWeeklyButton();
    EXPECT_EQ(weekly->Position.Get(), Vector2(264, 0));
    EXPECT_EQ(weekly->Pivot.Get(), Vector2(0.8f, 0.2f));
    EXPECT_EQ(weekly->TextureBox.Get(), GUISkin::Skin()->Rect("stats menu/weekly_hiscore_btn"));
}

TEST_F(StatsMenuTest, AFreshInstallShowsZerosAndTheFirstRanksMultiplier) {
    build();
    EXPECT_EQ(values(), Texts(6, "0"));
    EXPECT_EQ(multiplier(), "MULTIPLIER x10");
    const Texts names = textsUnder(page->getRecordsBox());
    // The names are looked up anywhere under the box, so their order is left open.
    for (const char* name : {"SINGLE CHASE", "HIGHEST SCORE", "LONGEST DISTANCE", "MOST STARS"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const Texts totals = textsUnder(page->getLifetimeBox());
    for (const char* name : {"LIFETIME", "TOTAL GAMES", "TOTAL DISTANCE", "TOTAL STARS"})
        EXPECT_NE(std::find(totals.begin(), totals.end(), name), totals.end()) << name;
    EXPECT_EQ(text(page->getRankLabel()).find('*'), std::string::npos);
    // The star count is read after an update, unlike the values above, which are already there
    // once the page is built.
    page->update();
    EXPECT_EQ(text(page->getStarCountLabel()), "0");

    SessionController::I()->setTutorialActive(true);
    // The multiplier is fixed when the page is built, so the change of tutorial state needs a new
    // page.
    build();
    EXPECT_EQ(multiplier(), "MULTIPLIER x23");
}

TEST_F(StatsMenuTest, ValuesFollowTheirSourcesWithSeparators) {
    IngameValutaController::I()->ntf_earned(1000000);
    build();
    page->update();
    EXPECT_EQ(text(page->getStarCountLabel()), "1,000,000");
    Stats* stats = Stats::I();
    const int want[] = {1234567, 999, 1000, 12, 45678, 1000000};
    // The fields stand in the order of the page's value labels, so that want, fields and values()
    // line up by index.
    int Stats::*const fields[] = {&Stats::mBestPoints, &Stats::mLongestDistance, &Stats::mMostStars,
                                  &Stats::mNumGames,   &Stats::mTotalDistance,   &Stats::mTotalStars};
    for (int i = 0; i < 6; ++i) stats->*fields[i] = want[i];
    page->update();
    EXPECT_EQ(values(), (Texts{"1,234,567", "999", "1,000", "12", "45,678", "1,000,000"}));

    eng::Store::get()->setInt("CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE", 2);
    // The rank name with its asterisks is made while the page is built, so the stored count has to
    // be in place before this.
    build();
    const std::string name = text(page->getRankLabel());
    // With fewer than two characters, size() - 2 would wrap around and substr would throw.
    ASSERT_GE(name.size(), 2u);
    EXPECT_EQ(name.substr(name.size() - 2), "**");
    // The character before the pair must be something else, which makes it exactly two asterisks
    // for two completions.
    EXPECT_NE(name.substr(0, name.size() - 2).back(), '*');
}

// A damaged store may hold any completion count: a negative one used to size the asterisks and abort.
TEST_F(StatsMenuTest, AStoredCompletionCountOutOfRangeIsClampedWithAWarning) {
    const struct {
        int stored;
        size_t asterisks;
    } cases[] = {{-3, 0}, {1000000, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        eng::Store::get()->setInt("CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE", c.stored);
        // Warnings from the previous case are dropped, so the count below belongs to this build.
        log.clear();
        build();
        const std::string name = text(page->getRankLabel());
        // Counts the trailing asterisks: a name of 8 characters whose last other character is at
        // index 5 gives 8 - 5 - 1 = 2.
        const size_t stars = name.size() - name.find_last_not_of('*') - 1;
        EXPECT_EQ(stars, c.asterisks);
        EXPECT_GE(warnings("StatsMenu::", "rankName", " the stored completion count " + std::to_string(c.stored)), 1);
    }
}

TEST_F(StatsMenuTest, MedalsComeOnePerUpdateOnceTheScorePageHasCounted) {
    const struct {
        EnvironmentCheckpointDef::CHECKPOINT checkpoint;
        int upper, lower;
    } rows[] = {{EnvironmentCheckpointDef::CHECKPOINT(0), 2, 1}, {EnvironmentCheckpointDef::CHECKPOINT(7), 5, 5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.checkpoint);
        // The next use of I() creates a fresh controller. Together with the zeroed store this
        // keeps the medals of the first row out of the second.
        delete CheckpointController::existing();
        eng::Store::get()->setInt("CheckpointControllerDIVODUVIV_STARS", 0);
        // One medal fewer than there are containers, 2 of 3 and 9 of 10, so that the last
        // container has to stay empty.
        rank(row.checkpoint, row.upper + row.lower - 1);
        // The probe is shared by both rows, so the first row's true has to be taken back.
        logic->doneCounting(false);
        build();
        for (int i = 0; i < 5; ++i) page->update();
        EXPECT_TRUE(page->getMedalContainers().empty()) << "not before the count is done";

        logic->doneCounting(true);
        page->update();
        const std::vector<GUIControl*>& containers = page->getMedalContainers();
        ASSERT_EQ(containers.size(), static_cast<size_t>(row.upper + row.lower));
        // One tile (64 points at the best fit of 0.5 here) apart, the upper row on the box's middle, the lower a
        // tile under it.
        const float t = 32;
        const Vector2 middle = page->getRankBox()->Size.Get() * Vector2(0.5f);
        // The upper row is centred on the box: two containers start 16 points left of the middle,
        // five start 64 points left.
        EXPECT_FLOAT_EQ(containers[0]->Position.Get().x, middle.x - 0.5f * t * (row.upper - 1));
        EXPECT_FLOAT_EQ(containers[0]->Position.Get().y, middle.y);
        EXPECT_FLOAT_EQ(containers[static_cast<size_t>(row.upper)]->Position.Get().y, middle.y - t);
        EXPECT_FLOAT_EQ(containers[1]->Position.Get().x - containers[0]->Position.Get().x, t);
        EXPECT_EQ(page->getMedals().size(), 1u) << "the first medal with the containers";
        // The first update has already placed one medal, so after update i there are i of them, up
        // to the number gathered.
        for (int i = 2; i < row.upper + row.lower; ++i) {
            page->update();
            EXPECT_EQ(page->getMedals().size(), static_cast<size_t>(i));
        }
        // A further update adds nothing once the gathered medals are all shown.
        page->update();
        EXPECT_EQ(page->getMedals().size(), static_cast<size_t>(row.upper + row.lower - 1)) << "all gathered shown";
        // Filled left to right in the upper row first.
        EXPECT_EQ(page->getMedals()[0]->Parent.Get(), containers[0]);
        EXPECT_EQ(page->getMedals().back()->Parent.Get(), containers[containers.size() - 2]);
        EXPECT_EQ(page->getMedals()[0]->Position.Get(), Vector2(0, 0));
    }
}

TEST_F(StatsMenuTest, MoreMedalsThanContainersWarnEveryUpdate) {
    rank(EnvironmentCheckpointDef::CHECKPOINT(0), 5);
    logic->doneCounting(true);
    build();
    // The first three updates fill the three containers. The fourth to sixth each try again to
    // place a medal and fail, because the five gathered are never all shown, which gives three
    // warnings.
    for (int i = 0; i < 6; ++i) page->update();
    EXPECT_EQ(page->getMedals().size(), 3u);
    EXPECT_EQ(warnings("StatsMenu::", "addMedal", "ERROR"), 3);
}

TEST_F(StatsMenuTest, OfflineTheWeeklyButtonAsksForTheInternetOnlyWhileShown) {
    auto* modal = ModalViewMessageController::I();
    build();
    page->deActivate();
    EXPECT_FALSE(page->getWeeklyButton()->Enabled.Get());
    page->activate();
    EXPECT_TRUE(page->getWeeklyButton()->Enabled.Get());
    GUIControl::EventData data;
    // The click event is raised directly, so neither a touch position nor the button's Enabled
    // state plays a part here.
    page->getWeeklyButton()->InvokeEvent(&page->getWeeklyButton()->Click, &data);
    EXPECT_EQ(modal->getActiveType(), ModalViewMessageController::YOU_NEED_INTERNET);
}

} // namespace
