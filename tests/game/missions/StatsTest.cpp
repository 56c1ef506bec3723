/*
 * Checks how a finished run changes the three records and three lifetime totals, what is written
 * to the store and what is reported. evaluate() plays the end of one run and gathers its
 * achievements, Java calls and log texts; held() then reads the values in memory and stored()
 * those in the store. Runs within a test build on each other, so the order of the evaluate() calls
 * matters.
 */
#include "game/missions/Stats.h"

#include <climits>

#include "tests/game/services/ReportsFixture.h"

namespace {

using Ids = std::vector<std::string>;

// held() and stored() fill the fields in the same order, so one comparison shows whether memory
// and store agree.
struct Values {
    int bestPoints, longestDistance, mostStars, games, totalDistance, totalStars;
    bool operator==(const Values& o) const {
        return bestPoints == o.bestPoints && longestDistance == o.longestDistance && mostStars == o.mostStars &&
               games == o.games && totalDistance == o.totalDistance && totalStars == o.totalStars;
    }
};

// Gives failure messages and SCOPED_TRACE a readable form, such as 1200/350/40 1/350/40: the
// records, then the games and the two totals.
std::ostream& operator<<(std::ostream& out, const Values& v) {
    return out << v.bestPoints << "/" << v.longestDistance << "/" << v.mostStars << " " << v.games << "/"
               << v.totalDistance << "/" << v.totalStars;
}

// The order must match the fields of Values, because stored() pairs them by index. Some tests also
// pick a key by its index.
const char* const kKeys[] = {
    "StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", "StatsDIVODUVIV_SINGLESESSION_LONGESTCHASE",
    "StatsDIVODUVIV_SINGLESESSION_MOSTSTARS",   "StatsDIVODUVIV_LIFETIME_NUMGAMES",
    "StatsDIVODUVIV_LIFETIME_TOTALDIST",        "StatsDIVODUVIV_LIFETIME_TOTALSTARS",
};

class StatsTest : public ReportsFixture {
protected:
    static Values held() {
        const Stats& s = *Stats::I();
        return {s.mBestPoints, s.mLongestDistance, s.mMostStars, s.mNumGames, s.mTotalDistance, s.mTotalStars};
    }
    static Values stored() {
        int v[6];
        // The default of -1 tells a key that was never written from a stored 0.
        for (int i = 0; i < 6; ++i) v[i] = eng::Store::get()->getInt(kKeys[i], -1);
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    // The achievements and Java calls of one evaluation.
    struct Run {
        Ids unlocked;
        Ids calls;
        std::vector<std::string> log;
        bool logged(const std::string& fragment) const {
            for (const std::string& text : log)
                if (text.find(fragment) != std::string::npos) return true;
            return false;
        }
    };
    static Run evaluate(int points, int distance, int stars) {
        // The instance is made before the capture starts, so that what its construction may log
        // stays out of the run's log.
        Stats::I();
        LogCapture log;
        Run run;
        run.unlocked = unlockedBy([&] { Stats::I()->gameover_evaluate(points, distance, stars); });
        run.calls = javaCalls(log);
        run.log = log.texts();
        return run;
    }
};

TEST_F(StatsTest, TheFirstRunSetsEveryRecordAndStoresAllSixValues) {
    EXPECT_EQ(held(), (Values{0, 0, 0, 0, 0, 0}));
    const Run run = evaluate(1200, 350, 40);
    EXPECT_EQ(held(), (Values{1200, 350, 40, 1, 350, 40}));
    EXPECT_EQ(stored(), held());
    // Only the points record reaches the bridge here: no other value meets a milestone.
    EXPECT_EQ(run.calls, Ids{"invokeScore"});
    EXPECT_TRUE(run.unlocked.empty());
}

TEST_F(StatsTest, OnlyBeatenRecordsAreReplacedAndReported) {
    evaluate(30000, 3000, 1000);
    // The rows below continue from this run and from each other, so they cannot be reordered. The
    // games count therefore starts at 2, and the fourth row reaches the lifetime distance
    // milestone with 8999 + 3001 = 12000.
    const struct {
        int points, distance, stars;
        Values after;
        Ids unlocked;
        Ids calls;
    } cases[] = {
        // Equal to every record: nothing beaten, only the lifetime totals reported.
        {30000, 3000, 1000, {30000, 3000, 1000, 2, 6000, 2000}, {}, {}},
        {29999, 2999, 999, {30000, 3000, 1000, 3, 8999, 2999}, {}, {}},
        {30001, 0, 0, {30001, 3000, 1000, 4, 8999, 2999},
         {"score_10k_id", "score_20k_id", "score_30k_id"},
         {"invokeScore", "invokeAchievement", "invokeAchievement", "invokeAchievement"}},
        {0, 3001, 0, {30001, 3001, 1000, 5, 12000, 2999},
         {"single_distance_3k_id", "lifetime_distance_10k_id"}, {"invokeAchievement", "invokeAchievement"}},
        {0, 0, 1001, {30001, 3001, 1001, 6, 12000, 4000},
         {"collect_stars_1k_id", "lifetime_distance_10k_id"}, {"invokeAchievement", "invokeAchievement"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        const Run run = evaluate(c.points, c.distance, c.stars);
        EXPECT_EQ(held(), c.after);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(run.unlocked, c.unlocked);
        EXPECT_EQ(run.calls, c.calls);
    }
}

TEST_F(StatsTest, AnEmptyRunStillCountsAndReportsBothTotals) {
    evaluate(0, 50000, 100000);
    // Zero points do not beat the initial record of 0, so the points key stays unwritten while the
    // games count still rises to 2.
    const Run run = evaluate(0, 0, 0);
    EXPECT_EQ(held(), (Values{0, 50000, 100000, 2, 50000, 100000}));
    // The lifetime milestones are sent again after every run once reached: distance, then stars.
    EXPECT_EQ(run.unlocked, (Ids{"lifetime_distance_10k_id", "lifetime_distance_50k_id", "lifetime_stars_100k_id"}));
    EXPECT_EQ(run.calls, Ids(3, "invokeAchievement"));
    // A record that was never beaten was never written.
    EXPECT_EQ(eng::Store::get()->getInt(kKeys[0], -1), -1);
}

TEST_F(StatsTest, ANewInstanceReadsWhatWasStored) {
    evaluate(1200, 350, 40);
    evaluate(900, 500, 10);
    // Without the delete, held() would read the old instance and prove nothing about the store.
    // The second run beat only the distance record, while the totals grew to 350 + 500 = 850 and
    // 40 + 10 = 50.
    delete Stats::existing();
    EXPECT_EQ(held(), (Values{1200, 500, 40, 2, 850, 50}));
}

TEST_F(StatsTest, MissingKeysReadAsZero) {
    // The keys are set before held() first asks for the instance in this test, so they are there
    // when it reads the store.
    eng::Store::get()->setInt(kKeys[3], 7);
    eng::Store::get()->setInt(kKeys[5], 99);
    // Only the prefix directly followed by the name is the value's key.
    eng::Store::get()->setInt("Stats_DIVODUVIV_SINGLESESSION_HIGESTSCORE", 5);
    // A lookup that accepted this key or the one above would show a 5 where 0 is expected.
    eng::Store::get()->setInt("DIVODUVIV_SINGLESESSION_MOSTSTARS", 5);
    EXPECT_EQ(held(), (Values{0, 0, 0, 7, 0, 99}));
}

TEST_F(StatsTest, ATotalStopsAtTheIntRangeAndIgnoresNegativeAmounts) {
    // This leaves the distance total 10 and the star total 1 below INT_MAX. The next run adds 11
    // and 5, so both sums would overflow and are held at the limit instead.
    evaluate(1, INT_MAX - 10, INT_MAX - 1);
    const Run capped = evaluate(0, 11, 5);
    EXPECT_EQ(held(), (Values{1, INT_MAX - 10, INT_MAX - 1, 2, INT_MAX, INT_MAX}));
    EXPECT_EQ(stored(), held());
    EXPECT_TRUE(capped.logged("Stats::gameover_evaluatedistance total passed INT_MAX"));
    EXPECT_TRUE(capped.logged("Stats::gameover_evaluatestars total passed INT_MAX"));

    // A run with negative amounts still counts as a game, but records and totals keep their
    // values.
    const Run negative = evaluate(-100, -5, -7);
    EXPECT_EQ(held(), (Values{1, INT_MAX - 10, INT_MAX - 1, 3, INT_MAX, INT_MAX}));
    EXPECT_TRUE(negative.logged("distance < 0"));
    EXPECT_TRUE(negative.logged("stars < 0"));
}

} // namespace
