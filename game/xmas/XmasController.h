#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"

// The advent day, used by number: 0 to 24 are December 1st to 25th, 26 is no day.
struct XMAS_DAY {
    enum type : int { FIRST = 0, LAST = 24, NUM_DAYS = 25, NONE = 26 };
};

// Whether the advent challenge is being played, and which day was chosen. Nothing of it is stored. The
// mode remembers the player's own pending character and season and hands them back when it ends.
class XmasController : public Singleton<XmasController> {
public:
    bool isActive() const { return active; }
    XMAS_DAY::type get_xmas_day() const { return day; }
    // The flag is stored before the mode begins or ends, so both see it already.
    void setActive(bool on);
    void ntf_xmas_begin();
    void ntf_xmas_end();
    // The day outlives the mode: switching off keeps it. The day's missions are created fresh, and the
    // last advent run's boosters are dropped.
    void set_xmas_day(XMAS_DAY::type chosen);
    // The chosen day's title; "Not set" after a warning while no day is chosen.
    std::string getChallengeName() const;
    std::string getDayStrActiveDay() const { return "Challenge"; }
    // "December 1st" to "December 25th"; "Not set" after a warning for no day.
    std::string getDayStr(XMAS_DAY::type of) const;
    std::string getDayStringEnding(XMAS_DAY::type of) const;
    bool getNeedLoadAfterPlayingChallenges() const { return needLoad; }
    void setNeedLoadAfterPlayingChallenges(bool need) { needLoad = need; }
    // Refunds a selected continue or head start.
    void deselect_continue_and_headstart();

private:
    bool active = false;
    XMAS_DAY::type day = XMAS_DAY::NONE;
    TOVIKTYPE::TYPE savedType = TOVIKTYPE::TOVIK;
    SEASONS::SEASON savedSeason = SEASONS::WINTER;
    bool saved = false;
    bool needLoad = false;
};
