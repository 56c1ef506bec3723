#include "game/run/Miles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/menus/MenuViewController.h"
#include "game/run/EntityController.h"
#include "game/run/MilesPanel2.h"
#include "game/run/SpeedController.h"
#include "game/run/StarsPanel.h"
#include "tests/game/run/RunFixture.h"

namespace {

// Tiles of 64 units; the previous position is kept for the process, so every test starts its run
// lower than any earlier one ended, as a new run in the river does.
class MilesTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        static float lowest = 0.f;
        lowest -= 1e6f;
        base = lowest;
        newRun();
    }
    // The reset of a new run, and its first evaluation at the start.
    void newRun() {
        Miles::I()->reset();
        swimTo(0);
    }
    // Eleven updates at the height above the start: one evaluation.
    void swimTo(float rise) {
        tovik->setHeight(base + rise);
        for (int i = 0; i < 11; ++i) Miles::I()->update();
    }
    static float tiles(int n) { return 64.f * static_cast<float>(n); }
    std::vector<std::string> shown() { return textsUnder(guiRoot()); }

    float base = 0.f;
};

TEST_F(MilesTest, MetresAreWholeTilesTimesPointSixSevenTruncated) {
    struct Case {
        float rise;
        int metres;
    };
    const Case cases[] = {{640, 6}, {63, 0}, {64, 0}, {128, 1}, {tiles(3), 2}, {tiles(100), 67}, {-5000, 0}};
    for (const Case& c : cases) {
        newRun();
        swimTo(c.rise);
        EXPECT_EQ(Miles::I()->getMiles(), c.metres) << c.rise;
        EXPECT_EQ(shown(), std::vector<std::string>{std::to_string(c.metres)}) << c.rise;
    }
}

// A fish whose position is no number, or one so far up that its metres pass every int, leaves the count
// a count: the first are left out, the second is held at the largest.
TEST_F(MilesTest, APositionThatIsNoNumberOrPastEveryCountKeepsTheCountACount) {
    swimTo(640);
    for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        swimTo(bad);
        EXPECT_EQ(Miles::I()->getMiles(), 6) << bad;
    }
    swimTo(tiles(20));
    EXPECT_EQ(Miles::I()->getMiles(), 13);
    swimTo(3e38f);
    EXPECT_EQ(Miles::I()->getMiles(), std::numeric_limits<int>::max());
}

TEST_F(MilesTest, TheCountChangesOnlyEveryEleventhUpdate) {
    std::vector<int> changedAt;
    int last = Miles::I()->getMiles();
    for (int update = 1; update <= 50; ++update) {
        tovik->setHeight(base + tiles(update * 2));
        Miles::I()->update();
        if (Miles::I()->getMiles() != last) changedAt.push_back(update);
        last = Miles::I()->getMiles();
    }
    EXPECT_EQ(changedAt, (std::vector<int>{11, 22, 33, 44}));
    EXPECT_EQ(last, static_cast<int>(88 * 0.67));
}

TEST_F(MilesTest, ABannerForEveryMoreThanTwoHundredFiftyMetresShowsTheMilestones) {
    struct Step {
        int tiles;
        int metres;
        int banners;
    };
    // 374 tiles are 250 metres, 375 are 251, 748 are 501 and 750 are 502.
    const Step steps[] = {{374, 250, 0}, {375, 251, 1}, {748, 501, 1}, {750, 502, 2}};
    for (const Step& s : steps) {
        swimTo(tiles(s.tiles));
        EXPECT_EQ(Miles::I()->getMiles(), s.metres);
        EXPECT_EQ(EntityController::I()->getNumberOfEntities(), s.banners) << s.tiles;
    }
    const std::vector<std::string> texts = shown();
    EXPECT_EQ(texts, (std::vector<std::string>{"502", "250", "m", "500", "m"}));
    int passed = 0;
    for (const auto& sound : takeSounds()) passed += sound.first == "notify_distance_passed.OGG" ? 1 : 0;
    EXPECT_EQ(passed, 2);
}

TEST_F(MilesTest, ANewRunStartingLowerStartsAtZero) {
    swimTo(tiles(100));
    EXPECT_EQ(Miles::I()->getMiles(), 67);
    base -= 10000;
    newRun();
    EXPECT_EQ(Miles::I()->getMiles(), 0);
    EXPECT_EQ(shown(), std::vector<std::string>{"0"});
    swimTo(640);
    EXPECT_EQ(Miles::I()->getMiles(), 6);
}

TEST_F(MilesTest, TheSpeedHearsOfEveryChangeFromOneMetreOn) {
    const float start = SpeedController::I()->getSpeed();
    swimTo(63); // still 0 metres: not a change
    swimTo(tiles(2));
    swimTo(tiles(2)); // the same metre again: not a change
    // Every tenth notice raises the speed: nine changes keep it, the tenth raises it.
    for (int k = 2; k <= 9; ++k) swimTo(tiles(2 * k));
    EXPECT_EQ(SpeedController::I()->getSpeed(), start);
    swimTo(tiles(20));
    EXPECT_GT(SpeedController::I()->getSpeed(), start);
}

TEST_F(MilesTest, TheMissionsCountTheMetresGainedSinceTheLastReport) {
    MilesPanel2::I()->initialize();
    // Swum, swum without a bank hit, and slid along a bank (no hit: nothing).
    playMissions(98, 116, 118);
    swimTo(640);
    EXPECT_EQ(progressOf(98), 6);
    swimTo(tiles(20));
    EXPECT_EQ(progressOf(98), 13);
    EXPECT_EQ(progressOf(116), 13);
    EXPECT_EQ(progressOf(118), 0);
    EXPECT_EQ(shown(), std::vector<std::string>{"13"});
}

TEST_F(MilesTest, TheDistanceBannerAppearsHoldsAndLeaves) {
    const int before = guiRoot()->Children.Count();
    takeSounds();
    EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_DISTANCE, 1250, "", 0, 0, 0, 0, 0);
    ASSERT_EQ(guiRoot()->Children.Count(), before + 1);
    EXPECT_EQ(textsUnder(guiRoot()->Children.Get(before)), (std::vector<std::string>{"1,250", "m"}));
    int updates = 0;
    while (EntityController::I()->getNumberOfEntities() > 0 && updates < 1000) {
        EntityController::I()->update();
        ++updates;
    }
    EXPECT_EQ(updates, 21 + 62 + 21);
    EXPECT_EQ(guiRoot()->Children.Count(), before);
    const auto sounds = takeSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], (std::pair<std::string, float>("notify_distance_passed.OGG", 1.f)));
}

TEST_F(MilesTest, TheTeardownDeletesThePanelsWithoutBuildingThem) {
    swimTo(640);
    EXPECT_EQ(shown(), std::vector<std::string>{"6"});
    delete MenuViewController::I();
    delete MilesPanel2::I();
    delete StarsPanel::I();
    EXPECT_FALSE(MenuViewController::exists());
    // The next game scene: a new panel shows 0 whatever the last one showed.
    layer->addChild(MenuViewController::I(), 12);
    MilesPanel2::I()->initialize();
    EXPECT_EQ(shown(), std::vector<std::string>{"0"});
}

TEST_F(MilesTest, MetresCountAfterTheTutorialEndsWithoutAPanelBuiltBefore) {
    delete MilesPanel2::I();
    EXPECT_EQ(guiRoot()->Children.Count(), kHostControls);
    swimTo(tiles(20));
    EXPECT_EQ(shown(), std::vector<std::string>{"13"});
}

} // namespace
