#pragma once
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

// Turns records and milestones into leaderboard submissions and achievement unlocks. An unlock is
// sent again whenever its condition is met again; the stored flags are a record, never read back.
class GameCenterInfoController : public Singleton<GameCenterInfoController> {
public:
    GameCenterInfoController();

    // The new best points of one run: to the leaderboard, then every score step they reach.
    void ntf_new_record_singlerun_POINTS(int points);
    void ntf_new_record_singlerun_CHASEDIST(int metres);
    void ntf_new_record_singlerun_STARS(int stars);
    // The lifetime totals, after every evaluated run.
    void ntf_new_record_lifetime_CHASEDIST(int metres);
    void ntf_new_record_lifetime_STARS(int stars);
    void ntf_got_100_stars_in_a_row();
    void ntf_complete_all_ranks_once();
    void ntf_complete_all_ranks_twice();
    void ntf_complete_all_ranks_thrice();

    // Offline the unlock is dropped: nothing is sent, stored or queued.
    void unlock_achivement(const std::string& id);
    void sumbit_leaderboard(const std::string& board, int score);

    struct Step {
        const char* id;
        int threshold;
    };

private:
    template <std::size_t N> void unlockReached(const Step (&steps)[N], int value);

    Divoduviv mStore;
    GameServiceManager mServices;
};
