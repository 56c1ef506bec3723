/*
 * Feeds fixed random draws to the code that decides which pickup a spawn point yields, and checks
 * the pickup and how many draws it took. The tests set upgrade steps on PowerupController, queue
 * the draws and ask PowerupSpawnController: directly through choosePickup(), through
 * evaluateSpawn(), and at last through an obstacle controller that builds the result. As a draw
 * counts only by its value mod 100, the values 0 to 99 cover every outcome and give exact shares
 * instead of estimates.
 */
#include "game/run/PowerupSpawnController.h"

#include <map>
#include <vector>

#include "game/core/UtilityController.h"
#include "tests/game/level/ObstacleTestSupport.h"
#include "tests/game/run/PowerupFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OT = OBSTACLES_TYPES;

class PowerupSpawnTest : public PowerupFixture {
  protected:
    void steps(std::initializer_list<std::pair<ShopDef::SHOP_ITEM_TYPE, int>> values) {
        for (const auto& [item, step] : values) PowerupController::I()->setPowerupUpgradedStep(item, step);
    }
    // How often each pickup comes out over every pair of the index and pick draws.
    std::map<int, int> outcomesOverAllDraws(OT::OBSTACLES_TYPE type) {
        std::map<int, int> outcomes;
        for (uint32_t r = 0; r < 100; ++r)
            for (uint32_t pick = 0; pick < 100; ++pick) {
                // Exactly two draws are queued, so this count suits only set-ups that need no
                // third one; a further draw would fail the test in the fixture.
                script({r, pick});
                ++outcomes[PowerupSpawnController::I()->choosePickup(type)];
            }
        return outcomes;
    }
};

// One row of the table: items missing from steps stay at 0, and draws must hold exactly as many
// values as the choice takes.
struct ScriptedCase {
    const char* name;
    std::vector<std::pair<ShopDef::SHOP_ITEM_TYPE, int>> steps;
    OT::OBSTACLES_TYPE point;
    std::vector<uint32_t> draws; // raw 32-bit values; each counts as (value mod 100) / 100
    OT::OBSTACLES_TYPE pickup;
};

TEST_F(PowerupSpawnTest, ScriptedDrawsPickThroughEveryBranch) {
    const auto R = ShopDef::POWERUP_ROCKET, M = ShopDef::POWERUP_MAGNET, S = ShopDef::POWERUP_SHRINK;
    const auto SS = ShopDef::POWERUP_SUPERSTAR, SH = ShopDef::POWERUP_SHIELD, D = ShopDef::POWERUP_DESTRUCTIVE;
    // Point 2 refuses one step and point 4 two, while both take three and then draw once more: 49
    // passes, 50 fails. With three items open, r mod 3 is the index (10 gives 1), and a pick of 50
    // or more moves on to the next entry, so 160, read as 60, turns magnet into shrink. With one
    // item open, the list is that item and a plain entry that yields nothing. With two open, one
    // or two extra draws first settle what is listed.
    const ScriptedCase cases[] = {
        {"none upgraded", {}, OT::OBSTACLES_POWERUP_SPAWN_1, {0, 0}, OT::OBSTACLES_NONE},
        {"all once, first",
         {{R, 1}, {M, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {0, 0},
         OT::OBSTACLES_POWERUP_ROCKET},
        {"all once, r 10 -> index 1, second pick -> 2",
         {{R, 1}, {M, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {10, 160},
         OT::OBSTACLES_POWERUP_SHRINK},
        {"all once, r 4 -> index 1",
         {{R, 1}, {M, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {4, 49},
         OT::OBSTACLES_POWERUP_MAGNET},
        {"all once on a point needing three",
         {{R, 1}, {M, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_2,
         {0, 0},
         OT::OBSTACLES_NONE},
        {"all thrice, extra draw passes",
         {{R, 3}, {M, 3}, {S, 3}},
         OT::OBSTACLES_POWERUP_SPAWN_2,
         {0, 0, 49},
         OT::OBSTACLES_POWERUP_ROCKET},
        {"all thrice, extra draw fails",
         {{R, 3}, {M, 3}, {S, 3}},
         OT::OBSTACLES_POWERUP_SPAWN_2,
         {0, 0, 50},
         OT::OBSTACLES_NONE},
        {"two upgraded, both listed",
         {{R, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {10, 0, 0},
         OT::OBSTACLES_POWERUP_ROCKET},
        {"two upgraded, both listed, second",
         {{R, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {10, 1, 0},
         OT::OBSTACLES_POWERUP_SHRINK},
        {"two upgraded, first with the plain one",
         {{R, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {70, 20, 0, 0},
         OT::OBSTACLES_POWERUP_ROCKET},
        {"two upgraded, plain one picked",
         {{R, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {70, 20, 1, 0},
         OT::OBSTACLES_NONE},
        {"two upgraded, second with the plain one",
         {{R, 1}, {S, 1}},
         OT::OBSTACLES_POWERUP_SPAWN_1,
         {70, 80, 0, 0},
         OT::OBSTACLES_POWERUP_SHRINK},
        {"one upgraded picked", {{SH, 2}}, OT::OBSTACLES_POWERUP_SPAWN_3, {0, 0}, OT::OBSTACLES_POWERUP_SHIELD},
        {"one upgraded, plain one picked", {{SH, 2}}, OT::OBSTACLES_POWERUP_SPAWN_3, {0, 50}, OT::OBSTACLES_NONE},
        {"one upgraded, odd index, second pick",
         {{SH, 2}},
         OT::OBSTACLES_POWERUP_SPAWN_3,
         {1, 99},
         OT::OBSTACLES_POWERUP_SHIELD},
        {"upgraded thrice on the last point",
         {{D, 3}},
         OT::OBSTACLES_POWERUP_SPAWN_4,
         {0, 0, 0},
         OT::OBSTACLES_POWERUP_DESTRUCTIVE},
        {"superstar on the last point",
         {{SS, 4}, {SH, 4}, {D, 4}},
         OT::OBSTACLES_POWERUP_SPAWN_4,
         {0, 0, 0},
         OT::OBSTACLES_POWERUP_SUPERSTAR},
        {"twice is not enough for the last point", {{D, 2}}, OT::OBSTACLES_POWERUP_SPAWN_4, {0, 0}, OT::OBSTACLES_NONE},
    };
    for (const ScriptedCase& c : cases) {
        // Steps set for the row before would stay in the controller, so each row gets a new one.
        // The spawn controller lives on and must look the steps up again for each choice.
        delete PowerupController::existing();
        for (const auto& [item, step] : c.steps) PowerupController::I()->setPowerupUpgradedStep(item, step);
        // script() accepts only an initializer list, so the row's vector is copied in by hand.
        draws.assign(c.draws.begin(), c.draws.end());
        drawsTaken = 0;
        EXPECT_EQ(PowerupSpawnController::I()->choosePickup(c.point), c.pickup) << c.name;
        // Catches draws left unused; even a row that yields nothing takes two.
        EXPECT_EQ(drawsTaken, static_cast<int>(c.draws.size())) << c.name;
    }
}

TEST_F(PowerupSpawnTest, AllUpgradedOnceYieldsEachAboutAThird) {
    steps({{ShopDef::POWERUP_ROCKET, 1}, {ShopDef::POWERUP_MAGNET, 1}, {ShopDef::POWERUP_SHRINK, 1}});
    const std::map<int, int> outcomes = outcomesOverAllDraws(OT::OBSTACLES_POWERUP_SPAWN_1);
    EXPECT_EQ(outcomes.count(OT::OBSTACLES_NONE), 0u);
    // The shares cannot be an exact third: of the values 0 to 99, 34 give index 0 and 33 each of
    // the others. The bounds leave room for that around 3333.
    for (int pickup : {OT::OBSTACLES_POWERUP_ROCKET, OT::OBSTACLES_POWERUP_MAGNET, OT::OBSTACLES_POWERUP_SHRINK}) {
        EXPECT_GE(outcomes.at(pickup), 3200) << pickup;
        EXPECT_LE(outcomes.at(pickup), 3500) << pickup;
    }
    EXPECT_EQ(outcomesOverAllDraws(OT::OBSTACLES_POWERUP_SPAWN_2), (std::map<int, int>{{OT::OBSTACLES_NONE, 10000}}));
}

TEST_F(PowerupSpawnTest, OneUpgradedYieldsItExactlyHalfTheTime) {
    steps({{ShopDef::POWERUP_MAGNET, 1}});
    // Half of the r values point at the magnet and keep it with a pick below 50; the other half
    // point at the plain entry and reach the magnet from 50 on: 50 x 50 + 50 x 50 = 5000.
    EXPECT_EQ(outcomesOverAllDraws(OT::OBSTACLES_POWERUP_SPAWN_1),
              (std::map<int, int>{{OT::OBSTACLES_NONE, 5000}, {OT::OBSTACLES_POWERUP_MAGNET, 5000}}));
}

TEST_F(PowerupSpawnTest, EvaluationKeepsThePointAndDrawsWhileFewPowerupsRun) {
    steps({{ShopDef::POWERUP_ROCKET, 1}});
    script({0, 0});
    PowerupSpawnController::I()->evaluateSpawn(OT::OBSTACLES_POWERUP_SPAWN_1, eng::Point(3.f, 40.f));
    // Two draws are what a choice with one upgraded item takes here, so the count shows that the
    // evaluation went on to choose.
    EXPECT_EQ(drawsTaken, 2);
    EXPECT_EQ(PowerupSpawnController::I()->getSpawnPoint(), eng::Point(3.f, 40.f));
}

TEST_F(PowerupSpawnTest, OtherTypesWarnWithoutDrawing) {
    steps({{ShopDef::POWERUP_ROCKET, 4}});
    for (OT::OBSTACLES_TYPE type : {OT::OBSTACLES_POWERUP_ROCKET, OT::OBSTACLES_ROCK, OT::OBSTACLES_NONE}) {
        // With an empty queue, even a single draw would fail in the fixture too.
        script({});
        LogCapture log;
        PowerupSpawnController::I()->evaluateSpawn(type, eng::Point(1.f, 2.f));
        EXPECT_EQ(drawsTaken, 0) << type;
        EXPECT_TRUE(log.contains("PowerupSpawnController::evaluateSpawn type was not recognized")) << type;
    }
}

TEST_F(PowerupSpawnTest, ThePickupAPointYieldsIsBuiltAtThePoint) {
    TestKindController* kinds = new TestKindController();
    steps({{ShopDef::POWERUP_ROCKET, 1}, {ShopDef::POWERUP_MAGNET, 1}, {ShopDef::POWERUP_SHRINK, 1}});
    script({0, 0});
    kinds->request_create(OT::OBSTACLES_POWERUP_SPAWN_1, eng::Point(3.f, 40.f));
    EXPECT_EQ(drawsTaken, 2);
    // The point itself leaves no obstacle behind: the one that exists is the pickup, a rocket, as
    // 0, 0 gives with all three items open.
    ASSERT_EQ(kinds->getNumberOfObstacles(), 1);
    EXPECT_EQ(kinds->at(0)->getType(), OT::OBSTACLES_POWERUP_ROCKET);
    EXPECT_EQ(kinds->at(0)->pos, eng::Point(3.f, 40.f));
    delete kinds;
}

} // namespace
