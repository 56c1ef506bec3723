#pragma once
#include <map>
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/GiftDef.h"

struct GIFTTYPES {
    enum TYPE : int {
        DAY_PRESENT = 0,
        ACCOMPLISHED_GAME = 1,
        THEME_AUTOMN = 2,
        THEME_WINTER = 3,
        XMAS_ACHIEVEMENT = 4,
        XMAS_ALL_ACHIEVEMENTS = 5,
        INVALID = 6
    };
};

// The presents the player unwraps in the present message: which one is active and how many stars it holds.
class GiftController : public Singleton<GiftController> {
public:
    GiftController();

    // Stars for every completion of the game so far, this one included.
    bool ntf_full_game_accomplished();
    bool ntf_xmas_challenge_accomplished_three_missions();
    bool ntf_xmas_all_challenges_has_been_accomplished();

    // "" with a warning while no present is active.
    std::string get_active_type_string1_line1() { return lookup("get_active_type_string1_line1", &GiftDef::mString1Line1); }
    std::string get_active_type_string1_line2() { return lookup("get_active_type_string1_line2", &GiftDef::mString1Line2); }
    std::string get_active_type_string2_line1() { return lookup("get_active_type_string2_line1", &GiftDef::mString2Line1); }
    std::string get_active_type_string2_line2() { return lookup("get_active_type_string2_line2", &GiftDef::mString2Line2); }
    // The trophy medal shows the active advent day's achievement.
    std::string get_active_type_iconfile();

    int get_num_stars_achieved() const { return mNumStarsAchieved; }
    GIFTTYPES::TYPE get_active_type_giftType() const { return mActiveGiftType; }
    int evalStarsAchieved();
    bool is_showing_modal_message() const;

    // The launch present is defined but never offered.
    int get_launch_app_present_counter() const { return mLaunchAppPresentCounter; }
    int get_launch_app_present_num_stars(int launches) const;
    // Answers the flag and clears it.
    bool get_user_has_got_a_present();
    void set_user_has_got_a_present() { mUserHasGotAPresent = true; }
    bool request_show_user_got_present() { return false; }
    void request_increase_launchAppPresentCounter();
    void request_reset_launchAppPresentCounter();

protected:
    std::string lookup(const char* getter, std::string GiftDef::*member);
    void storeCounter();

    std::map<GIFTTYPES::TYPE, GiftDef> mGifts;
    std::map<GIFTTYPES::TYPE, GiftDef>::iterator mGiftsItr;
    GIFTTYPES::TYPE mActiveGiftType = GIFTTYPES::INVALID;
    int mNumStarsAchieved = 0;
    int mLaunchAppPresentCounter = 0;
    Divoduviv persistence;
    GameServiceManager texts;
    bool mUserHasGotAPresent = false;
};
