/*
 * Checks how the events of a run turn into mission progress. Notices enter at the InfoCollector,
 * which keeps the totals of the run and passes them to the MissionEventController; that one raises
 * or resets a fixed list of mission types for each notice. Progress is read from the three advent
 * slots, which playMissions() sets up anew for a case. Purchases made in the menus take a detour
 * through PostActiveMenuEvaluation, which holds them until its update(). Some tests call the event
 * controller directly, others go through the collector to include its own rules.
 */
#include "game/missions/MissionEventController.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "game/core/SessionController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/run/Miles.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasMissionController.h"
#include "tests/game/run/RunFixture.h"

namespace {

using Types = std::vector<int>;

MissionEventController* events() { return MissionEventController::I(); }
InfoCollector* info() { return InfoCollector::I(); }
MissionDef::MISSION_TYPE type(int t) { return static_cast<MissionDef::MISSION_TYPE>(t); }
// Gives null when the type sits in none of the advent slots, so callers have to play it first.
const MissionBase* played(int t) { return XmasMissionController::I()->getMission_fromMissionEventIdx(type(t)); }

// Counted by no operation.
const int kBystander = 0;

// The order in which missions completed, read from the advent dump written at every completion.
Types completionOrder(const std::string& out) {
    // Finds each " accomplished", goes back to the nearest " mission " before it, skips those 9
    // characters and reads the number up to the colon. A dump repeats missions completed earlier,
    // so just the first sighting of a type counts: a dump with 56 followed by one with 56 and 58
    // gives {56, 58}.
    Types order;
    const std::string tail = " accomplished";
    for (std::size_t at = out.find(tail); at != std::string::npos; at = out.find(tail, at + 1)) {
        const std::size_t line = out.rfind(" mission ", at) + 9;
        const int t = std::stoi(out.substr(line, out.find(':', line) - line));
        if (std::find(order.begin(), order.end(), t) == order.end()) order.push_back(t);
    }
    return order;
}

class MissionEventControllerTest : public RunFixture {
protected:
    // Drops pending purchases and list positions, so that neither reaches the next test.
    void TearDown() override {
        delete PostActiveMenuEvaluation::existing();
        delete MissionContainerController::existing();
        RunFixture::TearDown();
    }
    // Goes round the notices and raises a single type, whatever lists it belongs to.
    static void increase(int t, int n) { events()->increaseEventCount(type(t), n); }
    // The run's distance, from a climb that starts lower than every earlier one of the process.
    void swimMetres(int metres) {
        // Static, so the start keeps sinking from test to test. Floats of this size are 4 or 8
        // apart, so both the 1e5 step and the multiples of 64 added below are exact and the climb
        // loses no tile to rounding.
        static float lowest = -5e7f;
        lowest -= 1e5f;
        Miles::I()->reset();
        tovik->setHeight(lowest);
        // Evaluated once at the start height and once after the climb, so that the distance comes
        // from the climb alone.
        Miles::I()->evalTravelDist();
        // Whole tiles of 0.67 metres.
        const int tiles = static_cast<int>((metres + 0.999) / 0.67);
        tovik->setHeight(lowest + 64.f * static_cast<float>(tiles));
        Miles::I()->evalTravelDist();
        // A failed ASSERT leaves this helper but not the calling test, which would go on with the
        // wrong distance.
        ASSERT_EQ(Miles::I()->getMiles(), metres);
    }
};

// One notice with the types it must raise and the types it must reset. The order in counts
// matters: it is the order in which missions complete within one report.
struct Operation {
    const char* name;
    std::function<void(int)> call;
    bool takesAmount;
    Types counts;
    Types resets;
};

// A row with both lists empty states that the notice leaves missions alone. A type added to a
// notice has to be entered here at the place where the controller counts it.
std::vector<Operation> operations() {
    auto* e = events();
    return {
        {"ntf_star_normal_collected", [e](int n) { e->ntf_star_normal_collected(n); }, true,
         {121, 128, 147, 114, 131, 137, 141, 146, 95, 9, 12, 15, 30, 18, 19, 20, 21,
          22, 23, 24, 25, 26, 27, 28, 29, 11, 14, 17, 48, 43, 44, 45, 46, 47},
         {31, 32, 33, 34, 35, 36}},
        {"ntf_star_orange_collected", [e](int) { e->ntf_star_orange_collected(); }, false,
         {112, 122, 125, 139, 37, 38, 39, 40, 41, 42}, {}},
        {"ntf_swimmed_meters", [e](int n) { e->ntf_swimmed_meters(n); }, true,
         {98, 111, 119, 120, 126, 130, 132, 10, 13, 16, 31, 32, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54, 55}, {}},
        {"ntf_swimmed_meters_no_hit_banks", [e](int n) { e->ntf_swimmed_meters_no_hit_banks(n); }, true,
         {116, 143, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}, {}},
        {"ntf_swimmed_meters_slide_banks", [e](int n) { e->ntf_swimmed_meters_slide_banks(n); }, true,
         {118, 129, 140, 148, 82, 83, 84, 85, 86, 87, 88, 89, 90}, {}},
        {"ntf_combo_interrupted", [e](int) { e->ntf_combo_interrupted(); }, false, {},
         {121, 128, 147, 11, 14, 17, 48, 43, 44, 45, 46, 47}},
        {"ntf_hit_banks", [e](int) { e->ntf_hit_banks(); }, false, {},
         {116, 143, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}},
        {"ntf_tovik_jump", [e](int) { e->ntf_tovik_jump(); }, false, {115, 133, 150, 151, 96, 60, 61, 62, 63, 64, 70},
         {}},
        {"ntf_tovik_dive", [e](int) { e->ntf_tovik_dive(); }, false, {134, 138, 144, 97, 65, 66, 67, 68, 69, 71}, {}},
        {"ntf_powerup_pickup_rocket", [e](int) { e->ntf_powerup_pickup_rocket(); }, false, {107, 127}, {}},
        {"ntf_powerup_pickup_shield", [e](int) { e->ntf_powerup_pickup_shield(); }, false, {108, 124, 136}, {}},
        {"ntf_powerup_pickup_magnet", [e](int) { e->ntf_powerup_pickup_magnet(); }, false, {110, 145}, {}},
        {"ntf_powerup_pickup_superstar", [e](int) { e->ntf_powerup_pickup_superstar(); }, false,
         {109, 117, 135, 142}, {}},
        {"ntf_destructive_powerup_destroy_obstacle", [e](int) { e->ntf_destructive_powerup_destroy_obstacle(); },
         false, {153}, {}},
        {"ntf_continue_bought_when_gameover", [e](int) { e->ntf_continue_bought_when_gameover(); }, false, {57}, {}},
        {"ntf_got_x_stars_in_a_row", [e](int n) { e->ntf_got_x_stars_in_a_row(n); }, true, {}, {}},
        {"ntf_slide_banks_interrupted", [e](int) { e->ntf_slide_banks_interrupted(); }, false, {}, {}},
        {"ntf_tovik_jump_over_obstacle", [e](int) { e->ntf_tovik_jump_over_obstacle(); }, false, {}, {}},
        {"ntf_tovik_dive_under_obstacle", [e](int) { e->ntf_tovik_dive_under_obstacle(); }, false, {}, {}},
        {"ntf_powerup_pickup_shrink", [e](int) { e->ntf_powerup_pickup_shrink(); }, false, {}, {}},
        {"ntf_powerup_pickup_destructive", [e](int) { e->ntf_powerup_pickup_destructive(); }, false, {}, {}},
        {"reset", [e](int) { e->reset(); }, false, {}, {}},
    };
}

// Groups of three for the three advent slots, the last one filled up with the bystander.
std::vector<Types> inThrees(const Types& types) {
    // 34 types give 12 groups, the last one holding a single type and two bystanders. An empty
    // list gives no group at all, so the loop over it does nothing.
    std::vector<Types> groups;
    for (std::size_t at = 0; at < types.size(); at += 3) {
        Types g(types.begin() + static_cast<long>(at),
                types.begin() + static_cast<long>(std::min(at + 3, types.size())));
        while (g.size() < 3) g.push_back(kBystander);
        groups.push_back(g);
    }
    return groups;
}

TEST_F(MissionEventControllerTest, EveryOperationCountsAndResetsItsTypesInTheirOrder) {
    // Operations that count nothing are tried on missions of every kind.
    const Types sample = {18, 60, 72};
    for (const Operation& op : operations()) {
        SCOPED_TRACE(op.name);
        // The sample stands in only when both lists are empty. A notice that just resets skips
        // this loop and is tested by the second one.
        for (const Types& g : inThrees(op.counts.empty() && op.resets.empty() ? sample : op.counts)) {
            playMissions(g[0], g[1], g[2]);
            // A large amount completes the three in one report, in the order of the list.
            const int n = op.takesAmount ? INT_MAX / 2 : 1;
            testing::internal::CaptureStdout();
            op.call(n);
            const std::string out = testing::internal::GetCapturedStdout();
            Types expectedOrder;
            for (int t : g) {
                const bool counted = std::find(op.counts.begin(), op.counts.end(), t) != op.counts.end();
                const MissionBase* m = played(t);
                ASSERT_NE(m, nullptr) << t;
                // Progress stops at the target however large the report is, and a bystander stays
                // at 0.
                EXPECT_EQ(m->getProgress(), counted ? std::min(n, m->getTarget()) : 0) << t;
                if (counted && m->isAccomplished()) expectedOrder.push_back(t);
            }
            // Without an amount each call counts one, which need not complete the group, so the
            // order is compared for large amounts only.
            if (op.takesAmount) {
                EXPECT_EQ(completionOrder(out), expectedOrder);
            }
        }
        // The three reset lists hold 6, 12 and 12 types, so no group here is filled up. A
        // bystander would keep its count of 1 and fail the check below, so a list whose length is
        // not a multiple of three needs another check.
        for (const Types& g : inThrees(op.resets)) {
            playMissions(g[0], g[1], g[2]);
            std::vector<bool> accomplished;
            for (int t : g) {
                increase(t, 1);
                // One count already completes a mission with a target of 1, such as 11, 14 and 17.
                // Those have to keep it, so the state is noted before the notice goes out.
                accomplished.push_back(played(t)->isAccomplished());
            }
            // An amount of 0 shows the reset by itself: the star notice adds nothing but still
            // sets 31 to 36 back.
            op.call(0);
            // An accomplished mission keeps its progress.
            for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(progressOf(g[i]), accomplished[i] ? 1 : 0) << g[i];
        }
    }
}

TEST_F(MissionEventControllerTest, ResetsLeaveOtherTypesAndAccomplishedMissionsAlone) {
    playMissions(43, 60, 18);
    increase(43, 3);
    increase(60, 3);
    increase(18, 3);
    // Of the three, just 43 is in the list this notice resets.
    events()->ntf_combo_interrupted();
    EXPECT_EQ(progressOf(43), 0);
    EXPECT_EQ(progressOf(60), 3);
    EXPECT_EQ(progressOf(18), 3);
}

TEST_F(MissionEventControllerTest, TheThirdOrangeStarOfARun) {
    playMissions(19, 37, 31);
    info()->ntf_meters_swimmed(5);
    // The progress must be above 0 here, or the final 0 would not prove a reset.
    ASSERT_EQ(progressOf(31), 5);
    // The orange star's notice, then its star value: ten times its number in the run.
    info()->ntf_star_orange_collected();
    // Third star of the run, so 3 * 10 = 30 goes to type 19. This second notice is also the one
    // that resets 31; the orange notice resets nothing.
    info()->ntf_star_normal_collected(30);
    EXPECT_EQ(progressOf(19), 30);
    EXPECT_EQ(progressOf(37), 1);
    EXPECT_EQ(progressOf(31), 0);
}

TEST_F(MissionEventControllerTest, TheDistanceIsSplitByBankHits) {
    struct Step {
        // A hit sets 72 back before the metres are reported, and those metres then count for both
        // types. Without a hit they count for 72 alone: 12 + 5 = 17, while 82 stays at 12. The
        // last step has a hit but no metres, so 72 drops to 0 and 82 does not move.
        bool hitBefore;
        int metres;
        int noHit;
        int slid;
    };
    // 72 swims without a bank hit, 82 along a bank; progress after each report.
    const Step steps[] = {{true, 12, 12, 12}, {false, 5, 17, 12}, {false, 0, 17, 12}, {true, 0, 0, 12}};
    playMissions(72, 82, 111);
    increase(72, 0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.metres);
        if (s.hitBefore) info()->ntf_hit_river_bank();
        info()->ntf_meters_swimmed(s.metres);
        EXPECT_EQ(progressOf(72), s.noHit);
        EXPECT_EQ(progressOf(82), s.slid);
    }
    EXPECT_EQ(progressOf(111), 17);
    // The reset of a run forgets a hit.
    info()->ntf_hit_river_bank();
    // The hit is forgotten, so the 3 metres that follow do not reach 82, which stays at 12.
    info()->reset();
    info()->ntf_meters_swimmed(3);
    EXPECT_EQ(progressOf(82), 12);
}

// The distances sit at the edges of the ranges: 113 counts at 599 but not at 600, 123 at 600 but
// not at 800, 149 at 799 but not at 1000. 105 needs a run without jumps and 106 one without dives.
// The types 99 to 104 each go with one cause of death.
TEST_F(MissionEventControllerTest, ADeathCountsItsDistanceItsCauseAndARunWithoutJumpsOrDives) {
    struct Case {
        int metres;
        int cause;
        int jumps;
        int dives;
        Types watched;
        Types counted;
    };
    const Case cases[] = {
        {650, TovikController::COD_NET, 0, 1, {113, 123, 149}, {0, 1, 1}},
        {650, TovikController::COD_NET, 0, 1, {104, 105, 106}, {1, 1, 0}},
        {599, TovikController::COD_ROCK, 2, 0, {113, 101, 105}, {1, 1, 0}},
        {600, TovikController::COD_LOG, 1, 1, {113, 123, 102}, {0, 1, 1}},
        {800, TovikController::COD_FIRE, 1, 0, {123, 103, 106}, {0, 1, 1}},
        {799, TovikController::COD_PIRANHIA, 1, 1, {149, 99, 105}, {1, 1, 0}},
        {1000, TovikController::COD_BRIDGE, 1, 1, {100, 149, 113}, {1, 0, 0}},
        {0, 7, 0, 0, {113, 105, 106}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.metres << " m, cause " << c.cause);
        playMissions(c.watched[0], c.watched[1], c.watched[2]);
        // Jumps and dives of the case before would otherwise still count against 105 and 106.
        info()->reset();
        swimMetres(c.metres);
        for (int i = 0; i < c.jumps; ++i) info()->ntf_tovik_jump();
        for (int i = 0; i < c.dives; ++i) info()->ntf_tovik_dive();
        EXPECT_EQ(info()->getTotalNumJump(), static_cast<unsigned>(c.jumps));
        log.clear();
        // The cause has to be in place before the death is reported, since the report reads it.
        tovik->setStateOfDeath(static_cast<TovikController::TOVIK_CAUSE_OF_DEATH>(c.cause));
        events()->ntf_tovik_die();
        Types counted;
        for (int t : c.watched) counted.push_back(progressOf(t));
        EXPECT_EQ(counted, c.counted);
        // 7 is a number the controller does not know as a cause. It is logged, yet the distance
        // and the missing jumps and dives still count.
        EXPECT_EQ(log.contains("cause of death not recognized"), c.cause == 7);
    }
}

TEST_F(MissionEventControllerTest, AJumpCountsBeforeItIsCountedForTheRun) {
    playMissions(60, 105, 97);
    info()->reset();
    info()->ntf_tovik_jump();
    info()->ntf_tovik_dive();
    info()->ntf_tovik_jump();
    EXPECT_EQ(progressOf(60), 2);
    EXPECT_EQ(progressOf(97), 1);
    EXPECT_EQ(info()->getTotalNumJump(), 2u);
    EXPECT_EQ(info()->getTotalNumDive(), 1u);
    // Clears the totals that the rules for runs without jumps or dives look at when the penguin
    // dies.
    info()->reset();
    EXPECT_EQ(info()->getTotalNumJump(), 0u);
    EXPECT_EQ(info()->getTotalNumDive(), 0u);
}

TEST_F(MissionEventControllerTest, PurchasesCountByItem) {
    struct Case {
        int item;
        Types counted; // on 58, 59, 152, then on 56, 57
    };
    const Case cases[] = {
        {0, {1, 1, 0, 0, 0}},  {3, {1, 1, 0, 0, 0}},  {6, {1, 1, 0, 0, 0}},  {18, {1, 1, 0, 0, 0}},
        {17, {1, 1, 1, 0, 0}}, {20, {0, 0, 0, 1, 0}}, {21, {0, 0, 0, 1, 0}}, {22, {0, 0, 0, 0, 1}},
        {7, {0, 0, 0, 0, 0}},  {16, {0, 0, 0, 0, 0}}, {19, {0, 0, 0, 0, 0}}, {99, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Types counted;
        // Five types do not fit into three slots, so each item is bought twice, first against 58,
        // 59 and 152, then against 56 and 57. The results are joined in that order to match the
        // expected list.
        playMissions(58, 59, 152);
        info()->ntf_bought_shop_item(static_cast<ShopDef::SHOP_ITEM_TYPE>(c.item));
        for (int t : {58, 59, 152}) counted.push_back(progressOf(t));
        playMissions(56, 57, kBystander);
        info()->ntf_bought_shop_item(static_cast<ShopDef::SHOP_ITEM_TYPE>(c.item));
        for (int t : {56, 57}) counted.push_back(progressOf(t));
        EXPECT_EQ(counted, c.counted);
    }
}

TEST_F(MissionEventControllerTest, PurchasesInTheMenusCountAtTheFirstActiveFrameOnceOldestFirst) {
    playMissions(58, 56, 152);
    PostActiveMenuEvaluation* later = PostActiveMenuEvaluation::I();
    // Nothing is pending yet; the purchase below must wait for the update after it.
    later->update();
    later->ntf_shop_item_bought(ShopDef::POWERUP_DESTRUCTIVE);
    EXPECT_EQ(progressOf(58), 0);
    later->update();
    EXPECT_EQ(progressOf(58), 1);
    EXPECT_EQ(progressOf(152), 1);
    EXPECT_EQ(progressOf(56), 0);
    EXPECT_TRUE(later->getPendingItems().empty());
    // The pending list is empty by now, so another frame must not count the purchase again.
    later->update();
    EXPECT_EQ(progressOf(56), 0);
    // A later purchase is reported alone.
    later->ntf_shop_item_bought(ShopDef::UTILITY_HEADSTART);
    later->update();
    EXPECT_EQ(progressOf(56), 1);

    // Within one frame the oldest purchase counts first, and so completes first.
    playMissions(58, 56, 152);
    later->ntf_shop_item_bought(ShopDef::UTILITY_HEADSTART_MEGA);
    later->ntf_shop_item_bought(ShopDef::POWERUP_DESTRUCTIVE);
    // Starts after playMissions() so that just the output of this update is read. The headstart
    // was bought first, so 56 completes ahead of 58 and 152, which both come from the second
    // purchase.
    testing::internal::CaptureStdout();
    later->update();
    EXPECT_EQ(completionOrder(testing::internal::GetCapturedStdout()), (Types{56, 58, 152}));
}

// The same type 18 is in play in both modes. Five stars go to the advent mission while that mode
// is on and to the regular one once it is off, so the mode is looked up at each report and not
// when the missions are loaded.
TEST_F(MissionEventControllerTest, TheModeIsAskedForEveryCount) {
    // The regular slots are not filled during the tutorial, and the test needs 18 in one of them.
    SessionController::I()->setTutorialActive(false);
    MissionContainerController::I()->request_loadMissionContainersForCheckpoint(
        static_cast<EnvironmentCheckpointDef::CHECKPOINT>(0));
    MissionController::I()->update();
    const MissionBase* regular = MissionController::I()->getMission_fromMissionEventIdx(type(18));
    ASSERT_NE(regular, nullptr);
    playMissions(18, 60, 49);
    info()->ntf_star_normal_collected(5);
    info()->ntf_tovik_jump();
    EXPECT_EQ(progressOf(18), 5);
    EXPECT_EQ(progressOf(60), 1);
    EXPECT_EQ(regular->getProgress(), 0);
    XmasController::I()->setActive(false);
    info()->ntf_star_normal_collected(5);
    EXPECT_EQ(regular->getProgress(), 5);
    EXPECT_EQ(progressOf(18), 5);
}

} // namespace
