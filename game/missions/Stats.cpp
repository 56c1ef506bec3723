/*
 * Keeps the best single-run values and the lifetime totals in memory and mirrors them in the
 * store. One table ties each member to its key: loading walks all of it, the record check takes
 * the first three entries and saving starts at the fourth. After a run the records are compared
 * first, then the totals grow, two of them are reported, and all three are saved.
 */
#include "game/missions/Stats.h"

#include <climits>
#include <iterator>
#include <string>

#include "game/core/UtilityController.h"
#include "game/services/GameCenterInfoController.h"

namespace {
struct StoredValue {
    int Stats::*member;
    const char* name;
};

// Records first, then the lifetime totals.
const StoredValue kValues[] = {
    {&Stats::mBestPoints, "DIVODUVIV_SINGLESESSION_HIGESTSCORE"},
    {&Stats::mLongestDistance, "DIVODUVIV_SINGLESESSION_LONGESTCHASE"},
    {&Stats::mMostStars, "DIVODUVIV_SINGLESESSION_MOSTSTARS"},
    {&Stats::mNumGames, "DIVODUVIV_LIFETIME_NUMGAMES"},
    {&Stats::mTotalDistance, "DIVODUVIV_LIFETIME_TOTALDIST"},
    {&Stats::mTotalStars, "DIVODUVIV_LIFETIME_TOTALSTARS"},
};
// Points at the entry of mNumGames. Another record in the table would have to move this offset,
// the loop bound in gameover_evaluate and the list of reports together.
const StoredValue* const kTotals = kValues + 3;

// In the order of the records above.
using Report = void (*)(int);
const Report kRecordReports[] = {
    [](int points) { GameCenterInfoController::I()->ntf_new_record_singlerun_POINTS(points); },
    [](int metres) { GameCenterInfoController::I()->ntf_new_record_singlerun_CHASEDIST(metres); },
    [](int stars) { GameCenterInfoController::I()->ntf_new_record_singlerun_STARS(stars); },
};

void warn(const std::string& message) { UtilityController::I()->writeWarning("Stats::", "gameover_evaluate", message); }

// A total never wraps to a negative count, and a negative amount cannot lower it.
void accumulate(int* total, int amount, const std::string& name) {
    // The limit is tested before adding, because signed overflow is undefined. With a total of
    // INT_MAX - 5 and an amount of 10, the total exceeds INT_MAX - 10 and is set to INT_MAX.
    if (amount < 0) {
        warn(name + " < 0");
    } else if (*total > INT_MAX - amount) {
        warn(name + " total passed INT_MAX");
        *total = INT_MAX;
    } else {
        *total += amount;
    }
}
} // namespace

Stats::Stats() {
    // The prefix is set before the first read, so that loading and later writes use the same one.
    mStore.setPrefix("Stats");
    readPersist();
}

void Stats::gameover_evaluate(int points, int distance, int stars) {
    const int run[] = {points, distance, stars};
    for (int i = 0; i < 3; ++i) {
        int& record = this->*kValues[i].member;
        // A tie is no record: it is neither reported nor stored.
        if (run[i] <= record) continue;
        record = run[i];
        kRecordReports[i](record);
        mStore.Write(kValues[i].name, record);
    }
    // The game counts even when its distance or stars are negative and get skipped with a warning.
    accumulate(&mNumGames, 1, "games");
    accumulate(&mTotalDistance, distance, "distance");
    accumulate(&mTotalStars, stars, "stars");
    GameCenterInfoController* service = GameCenterInfoController::I();
    service->ntf_new_record_lifetime_CHASEDIST(mTotalDistance);
    service->ntf_new_record_lifetime_STARS(mTotalStars);
    savePersist();
}

void Stats::readPersist() {
    // A value not stored yet starts at 0, so the first positive result is a record.
    for (const StoredValue& value : kValues) this->*value.member = mStore.ReadInt(value.name, 0);
}

void Stats::savePersist() {
    for (const StoredValue* value = kTotals; value != std::end(kValues); ++value)
        mStore.Write(value->name, this->*value->member);
}
