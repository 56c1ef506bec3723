#include "tools/assetgen/RiverPathSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/level/ObstaclesTypes.h"
#include "tools/assetgen/RiverSwim.h"

namespace {

using OT = OBSTACLES_TYPES;
using Search = RiverPathSearch;

// A straight river 40 rows long, water from x 12 to 23.
std::vector<std::vector<Search::Span>> straight() { return std::vector<std::vector<Search::Span>>(40, {{12, 23}}); }

// A row of one obstacle type across the water at the height y, its spawn points every `spacing` tiles.
std::vector<Search::Obstacle> row(OT::OBSTACLES_TYPE type, float y, float spacing, float skipFrom = 99,
                                  float skipTo = 99) {
    std::vector<Search::Obstacle> out;
    for (float x = 12.5f; x < 23; x += spacing) {
        if (x >= skipFrom && x <= skipTo) continue;
        for (const RiverBodies::Circle& c : RiverBodies::of(type)) out.push_back({x, y, c});
    }
    return out;
}

// The rows only a move passes that show too late for it (not those a swimming fish is stranded before).
std::vector<Search::LateSight> movesSeenLate(const Search& s, float tilesAhead) {
    std::vector<Search::LateSight> late = s.seenTooLate(tilesAhead);
    late.erase(std::remove_if(late.begin(), late.end(), [](const auto& l) { return l.stranded >= 0; }), late.end());
    return late;
}

int heightAt(const Search::Result& r, float y) {
    const auto it = std::min_element(r.way.begin(), r.way.end(), [y](const auto& a, const auto& b) {
        return std::fabs(a.y - y) < std::fabs(b.y - y);
    });
    return it == r.way.end() ? 0 : it->height;
}

TEST(RiverPathSearchTest, OpenWaterLetsTheFishThroughSwimmingEverywhere) {
    const Search::Result r = Search(straight(), {}, 0, {}).run({17}, 0);
    ASSERT_TRUE(r.passed);
    EXPECT_FALSE(r.exits.empty());
    ASSERT_FALSE(r.way.empty());
    for (const auto& p : r.way) EXPECT_EQ(p.height, RiverBodies::Surface) << p.y;
    EXPECT_GE(r.way.back().y, 40.f);
}

// Rocks across are jumped, burning logs dived under, cliffs stop every height.
TEST(RiverPathSearchTest, ARowAcrossTheWaterIsPassedAtTheHeightItLeavesFree) {
    const struct {
        OT::OBSTACLES_TYPE type;
        float spacing;
        bool passed;
        int height;
    } cases[] = {
        {OT::OBSTACLES_ROCK, 2, true, RiverBodies::Above},
        {OT::OBSTACLES_LOG_BIG_BURNING, 5, true, RiverBodies::Under},
        {OT::OBSTACLES_CLIFF, 2, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Search::Result r = Search(straight(), row(c.type, 20, c.spacing), 0, {}).run({17}, 0);
        EXPECT_EQ(r.passed, c.passed);
        if (c.passed) {
            EXPECT_EQ(heightAt(r, 20), c.height);
            EXPECT_EQ(heightAt(r, 5), RiverBodies::Surface) << "the way leaves the surface only where it must";
        } else {
            EXPECT_LT(r.blockedAt, 20.f);
            EXPECT_GT(r.blockedAt, 16.f);
        }
    }
}

// A gap in a cliff wall far to the side: the slow river leaves time to steer there, the fast one not.
TEST(RiverPathSearchTest, AGapToTheSideIsReachedOnlyWhereTheRiverIsSlowEnough) {
    const std::vector<Search::Obstacle> wall = row(OT::OBSTACLES_CLIFF, 8, 2, 20, 23);
    EXPECT_TRUE(Search(straight(), wall, 0, {}).run({13}, 0).passed);
    EXPECT_FALSE(Search(straight(), wall, 3000, {}).run({13}, 0).passed);
    // A speed trigger makes the river as fast as a far distance does, from where the spawner releases it,
    // well before the fish gets there.
    EXPECT_FALSE(Search(straight(), wall, 0, {{0, 0.04f}}).run({13}, 0).passed);
    EXPECT_FALSE(Search(straight(), wall, 0, {{25, 0.04f}}).run({13}, 0).passed);
    EXPECT_TRUE(Search(straight(), wall, 0, {{40, 0.04f}}).run({13}, 0).passed);
    // A boost taken before the wall leaves too little time; one beyond it none the less.
    EXPECT_FALSE(Search(straight(), wall, 0, {{0, 0, true}}).run({13}, 0).passed);
    EXPECT_TRUE(Search(straight(), wall, 0, {{20, 0, true}}).run({13}, 0).passed);
}

// Entries on the bank start at the water's edge; of all the places across, those near enough to the gap
// are the ways through.
TEST(RiverPathSearchTest, TheWaysThroughAreTheEntriesNearEnoughToTheGap) {
    const std::vector<Search::Obstacle> wall = row(OT::OBSTACLES_CLIFF, 8, 2, 20, 23);
    const Search::Result fromTheBank = Search(straight(), {}, 0, {}).run({5}, 0);
    EXPECT_TRUE(fromTheBank.passed);
    ASSERT_EQ(fromTheBank.entered.size(), 1u);
    EXPECT_LT(fromTheBank.entered[0], 13.f);
    const Search::Result r = Search(straight(), wall, 1000, {}).run(Search::across(), 0);
    ASSERT_TRUE(r.passed);
    EXPECT_GT(r.entered.size(), 30u) << "the whole width of the water";
    ASSERT_FALSE(r.ways.empty());
    EXPECT_GT(r.ways.front(), 15.f);
    EXPECT_TRUE(std::find(r.ways.begin(), r.ways.end(), 21.125f) != r.ways.end());
    EXPECT_FALSE(Search(straight(), wall, 1000, {}).test({r.ways.front() - 0.25f}, 0).passed);
}

// A jump over rocks that lands under a bridge's deck kills; a bridge far enough on lets it land first.
TEST(RiverPathSearchTest, ABridgeTooSoonAfterRocksLeavesNoWay) {
    std::vector<Search::Obstacle> near = row(OT::OBSTACLES_ROCK, 10, 2);
    std::vector<Search::Obstacle> far = near;
    for (const RiverBodies::Circle& c : RiverBodies::of(OT::OBSTACLES_BRIDGE_LONG)) {
        near.push_back({17.5f, 14, c});
        far.push_back({17.5f, 30, c});
    }
    EXPECT_FALSE(Search(straight(), near, 0, {}).run({17}, 0).passed);
    EXPECT_TRUE(Search(straight(), far, 0, {}).run({17}, 0).passed);
}

// Logs across, rocks across 6 tiles on and logs across 7 tiles further: a dive under the first logs comes
// up too late to jump the rocks short of the second logs, so the one way is a jump over the first logs and
// the rocks at once. On the tallest view at 50 m a jump covers that much river; on the host's shorter view
// the river runs fewer tiles a frame and the jump falls short.
TEST(RiverPathSearchTest, OnAShorterViewAJumpCoversLessRiver) {
    std::vector<Search::Obstacle> rows = row(OT::OBSTACLES_LOG_BIG, 20, 5);
    for (const auto& more : {row(OT::OBSTACLES_ROCK, 26, 2), row(OT::OBSTACLES_LOG_BIG, 33, 5)})
        rows.insert(rows.end(), more.begin(), more.end());
    EXPECT_TRUE(Search(straight(), rows, 50, {}).run({17}, 0).passed);
    EXPECT_FALSE(Search(straight(), rows, 50, {}, RiverSwim::ShortestViewPace).run({17}, 0).passed);
}

// Rocks across, then a row across where a jump at the rocks' last moment comes down: a fish must jump early,
// and that is fair only where the screen shows the second row by then. At a run's start a jump covers 9.64
// tiles, the rocks at 10 are last jumped with the fish at 8.35, and logs, which drift down towards the fish,
// are met 0.83 tiles below where they stand.
TEST(RiverPathSearchTest, ARowAJumpWouldComeDownInMustBeOnTheScreenBeforeTheJumpMustBegin) {
    const struct {
        OT::OBSTACLES_TYPE second;
        float at, tilesAhead;
        bool late;
        float chosenFrom, chosenTo; // where the latest jump that passes both begins; -1 for none
    } cases[] = {
        {OT::OBSTACLES_LOG_BIG, 18, 14, false, 0, 0},      // on the screen well before
        {OT::OBSTACLES_LOG_BIG, 18, 8, true, 5.7f, 5.9f},  // not yet
        {OT::OBSTACLES_LOG_BIG, 30, 8, false, 0, 0},       // the jump lands short of it, and the next passes it
        {OT::OBSTACLES_LOG_BIG, 14, 8, false, 0, 0},       // the jump flies over it and lands beyond
        // A jump at the last moment meets the burning logs in the air: one earlier lands short of them, for a dive.
        {OT::OBSTACLES_LOG_BIG_BURNING, 15, 8, true, 2.75f, 2.9f},
        {OT::OBSTACLES_LOG_BIG_BURNING, 15, 30, false, 0, 0},
        // Burning logs just past the rocks: no jump passes the one and lands short of the other.
        {OT::OBSTACLES_LOG_BIG_BURNING, 12, 30, true, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.second) + " at " + std::to_string(c.at) + ", " + std::to_string(c.tilesAhead) +
                     " tiles ahead");
        std::vector<Search::Obstacle> rows = row(OT::OBSTACLES_ROCK, 10, 2);
        const std::vector<Search::Obstacle> second = row(c.second, c.at, 5);
        rows.insert(rows.end(), second.begin(), second.end());
        const std::vector<Search::LateSight> late = movesSeenLate(Search(straight(), rows, 0, {}), c.tilesAhead);
        ASSERT_EQ(late.size(), c.late ? 1u : 0u);
        if (!c.late) continue;
        EXPECT_EQ(late[0].first, 10.f);
        EXPECT_EQ(late[0].second, c.at);
        EXPECT_GE(late[0].chosenAt, c.chosenFrom);
        EXPECT_LE(late[0].chosenAt, c.chosenTo);
        EXPECT_NEAR(late[0].seenFrom, c.at - 0.83f - 1.65f + 0.65f - c.tilesAhead, 0.05f);
    }
    // A row with a gap is steered through, not jumped: no pair.
    std::vector<Search::Obstacle> gapped = row(OT::OBSTACLES_ROCK, 10, 2);
    const std::vector<Search::Obstacle> gate = row(OT::OBSTACLES_ROCK, 18, 2, 16, 19);
    gapped.insert(gapped.end(), gate.begin(), gate.end());
    EXPECT_TRUE(Search(straight(), gapped, 0, {}).seenTooLate(8).empty());
}

// Rocks across, big logs across just after them, and more big logs after those: the jump at the rocks' last
// moment clears the first logs but comes down in the second, and one begun early enough to land short of
// the second comes down in the first; the move must land short of both, earlier still, and that is what
// the screen must show the second logs in time for (a person acting a quarter of a second after they show;
// the logs are met 0.83 tiles below where they stand).
TEST(RiverPathSearchTest, AMoveForcedEarlyByOneRowMustClearTheRowsBeforeItToo) {
    const struct {
        float tilesAhead;
        bool late;
    } cases[] = {{14, true}, {17, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tilesAhead);
        std::vector<Search::Obstacle> rows = row(OT::OBSTACLES_ROCK, 10, 2);
        for (float y : {15.f, 18.f}) {
            const std::vector<Search::Obstacle> logs = row(OT::OBSTACLES_LOG_BIG, y, 5);
            rows.insert(rows.end(), logs.begin(), logs.end());
        }
        const std::vector<Search::LateSight> late = movesSeenLate(Search(straight(), rows, 0, {}), c.tilesAhead);
        ASSERT_EQ(late.size(), c.late ? 1u : 0u);
        if (!c.late) continue;
        EXPECT_EQ(late[0].first, 10.f);
        EXPECT_EQ(late[0].second, 18.f);
        // The jump lands short of the first logs (12.52): begun 9.64 tiles before.
        EXPECT_GE(late[0].chosenAt, 2.75f);
        EXPECT_LE(late[0].chosenAt, 2.9f);
    }
}

// A cliff gate with its gap at the left bank: a fish that may be at the right bank when a person can first
// act on the gate (a quarter of a second after it shows, and the fish's easing after its steering node)
// must still reach the gap at a steady steer, with room to spare; one in the middle of the water is reached
// from either bank.
TEST(RiverPathSearchTest, AGapShowsInTimeToSteerToItFromWhereverTheFishMayBe) {
    const struct {
        float skipFrom, skipTo; // the gap's rocks
        float tilesAhead;
        bool stranded;
    } cases[] = {
        {12, 15.5f, 14, false}, // shows 15 tiles before: room to steer from the far bank
        {12, 15.5f, 8, true},   // shows 9 tiles before: from the right bank, too far
        {16, 19, 8, false},     // in the middle: near enough from either bank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.skipFrom) + " " + std::to_string(c.tilesAhead));
        const std::vector<Search::LateSight> late =
            Search(straight(), row(OT::OBSTACLES_CLIFF, 30, 2, c.skipFrom, c.skipTo), 0, {}).seenTooLate(c.tilesAhead);
        ASSERT_EQ(late.size(), c.stranded ? 1u : 0u);
        if (!c.stranded) continue;
        EXPECT_EQ(late[0].second, 30.f);
        EXPECT_EQ(late[0].first, -1.f);
        EXPECT_GT(late[0].stranded, 18.f);
        // It shows 8 tiles ahead of the fish (30 - 1 - 8); a person acts 15 frames and the easing later.
        EXPECT_NEAR(late[0].seenFrom, 21.f, 0.05f);
        EXPECT_GE(late[0].chosenAt, 21.f + 15 * 0.134f + 10 * 0.134f - 0.05f);
        EXPECT_LE(late[0].chosenAt, 21.f + 25 * 0.134f + 0.6f);
    }
    // A slit that the search's margin just lets its fish through, between cliffs 3.9 tiles apart, is no way
    // for a person, however soon it shows.
    std::vector<Search::Obstacle> slit = row(OT::OBSTACLES_CLIFF, 30, 2, 17, 23);
    for (float x : {20.4f, 22.4f})
        for (const RiverBodies::Circle& c : RiverBodies::of(OT::OBSTACLES_CLIFF)) slit.push_back({x, 30, c});
    const Search s(straight(), slit, 0, {});
    EXPECT_TRUE(s.test({18.375f}, 0).passed);
    EXPECT_FALSE(s.seenTooLate(14).empty());
}

// Burning logs across, then a cliff gate at the left bank: a fish made to dive under the logs may be under
// water, the view zoomed in, when the gate would show, and sees it later: from the right bank it no longer
// reaches the gap, where without the logs it just does.
TEST(RiverPathSearchTest, UnderWaterTheViewShowsLessOfTheRiverAhead) {
    for (bool dived : {false, true}) {
        SCOPED_TRACE(dived);
        std::vector<Search::Obstacle> rows = row(OT::OBSTACLES_CLIFF, 23, 2, 12, 15.5f);
        if (dived) {
            const std::vector<Search::Obstacle> logs = row(OT::OBSTACLES_LOG_BIG_BURNING, 10, 5);
            rows.insert(rows.end(), logs.begin(), logs.end());
        }
        const std::vector<Search::LateSight> late = Search(straight(), rows, 0, {}).seenTooLate(11);
        EXPECT_EQ(late.size(), dived ? 1u : 0u);
    }
}

// A fish that steers into the bank slides along it: a bank that narrows the river does not stop it.
TEST(RiverPathSearchTest, TheBanksSlideTheFishOnInsteadOfStoppingIt) {
    std::vector<std::vector<Search::Span>> water = straight();
    for (int y = 10; y < 40; ++y) water[static_cast<size_t>(y)] = {{17, 23}};
    const Search::Result r = Search(water, {}, 3000, {}).run({13}, 0);
    EXPECT_TRUE(r.passed);
    for (float x : r.exits) EXPECT_GE(x, 17.f);
}

} // namespace
