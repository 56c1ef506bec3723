#pragma once
#include <string>

#include "game/core/Singleton.h"

// The advent day, used by number: 0 to 24 are December 1st to 25th, 26 is no day.
struct XMAS_DAY {
    enum type : int { FIRST = 0, LAST = 24, NUM_DAYS = 25, NONE = 26 };
};

// Whether the advent challenge is being played, and which day was chosen. Nothing of it is stored.
class XmasController : public Singleton<XmasController> {
public:
    bool isActive() const { return active; }
    XMAS_DAY::type get_xmas_day() const { return day; }
    void setActive(bool on) { active = on; }
    // The next normal play after an advent day reloads the river.
    bool getNeedLoadAfterPlayingChallenges() const { return needLoadAfterChallenges; }
    void setNeedLoadAfterPlayingChallenges(bool on) { needLoadAfterChallenges = on; }
    // The day outlives the mode: switching off keeps it. The day's missions are created fresh.
    void set_xmas_day(XMAS_DAY::type chosen);
    // The chosen day's title; "Not set" after a warning while no day is chosen.
    std::string getChallengeName() const;
    std::string getDayStrActiveDay() const { return "Challenge"; }

private:
    bool active = false;
    bool needLoadAfterChallenges = false;
    XMAS_DAY::type day = XMAS_DAY::NONE;
};
