#pragma once

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"

// The player's personal records and lifetime totals, kept across launches. The values are public
// for reading: the statistics page shows them all, the rank banner and the score page the best points.
class Stats : public Singleton<Stats> {
public:
    Stats();

    // One finished regular run: beaten records are stored and reported at once, the totals grow,
    // are reported and stored. A total stops at the int range rather than wrapping.
    void gameover_evaluate(int points, int distance, int stars);
    void readPersist();
    // The three lifetime totals only; records are stored as they are beaten.
    void savePersist();

    int mBestPoints = 0;
    int mLongestDistance = 0;
    int mMostStars = 0;
    int mNumGames = 0;
    int mTotalDistance = 0;
    int mTotalStars = 0;

private:
    Divoduviv mStore;
};
