/*
 * Keeps a table of presents, each with translated texts and an icon, and remembers which of them
 * is active. A notification picks the type and then requests the gift message; the text and icon
 * getters all resolve the active type through lookup(). A separate launch counter is loaded at
 * construction and written back at every change.
 */
#include "game/shop/GiftController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/core/UtilityController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/services/FlurryController.h"
#include "game/xmas/XmasAchievementController.h"

namespace {
constexpr const char* kCounterKey = "DIVODUVIV_LAUNCH_APP_PRESENT_COUNT";

// One present as plain data; the constructor turns it into a GiftDef. INVALID has no row, so it
// can never be found in the map.
struct GiftRow {
    GIFTTYPES::TYPE type;
    // The four text keys share this stem, followed by TEX1 to TEX4.
    const char* keyStem;
    const char* icon;
};

const GiftRow kGifts[] = {
    {GIFTTYPES::DAY_PRESENT, "TXT__GIFT_STARS_DAY_PRESENT_", "inCommon/present_03"},
    {GIFTTYPES::ACCOMPLISHED_GAME, "TXT__GIFT_STARS_ACCOMPLISEHD_GAME_", "inCommon/present_03"},
    {GIFTTYPES::THEME_AUTOMN, "TXT__GIFT_THEME_AUTOMN_", "inCommon/present_theme_fall"},
    {GIFTTYPES::THEME_WINTER, "TXT__GIFT_THEME_WINTER_", "inCommon/present_theme_winter"},
    {GIFTTYPES::XMAS_ACHIEVEMENT, "TXT__GIFT_XMAS_AHIEVEMENT_", "inCommon/present_theme_winter"},
    {GIFTTYPES::XMAS_ALL_ACHIEVEMENTS, "TXT__GIFT_XMAS_GOT_ALL_AHIEVEMENTS_", "shop menu/wallpaper_xmas_btn"},
};
} // namespace

GiftController::GiftController() {
    for (const GiftRow& row : kGifts) {
        const std::string stem = row.keyStem;
        mGifts.emplace(row.type, GiftDef(texts.getLocalizedString(stem + "TEX1"), texts.getLocalizedString(stem + "TEX2"),
                                         texts.getLocalizedString(stem + "TEX3"), texts.getLocalizedString(stem + "TEX4"),
                                         row.icon));
    }
    // Gives the iterator a defined value before the first lookup, as get_active_type_iconfile
    // compares it with end().
    mGiftsItr = mGifts.end();
    // Set before the read, so that the counter is loaded under the same prefix it is later written
    // with.
    persistence.setPrefix("GiftController");
    mLaunchAppPresentCounter = persistence.ReadInt(kCounterKey, 0);
}

// The type and the stars are in place before the message is requested, so the message can read
// them at once. Three completions give 30000 stars.
bool GiftController::ntf_full_game_accomplished() {
    mNumStarsAchieved = 0;
    mActiveGiftType = GIFTTYPES::ACCOMPLISHED_GAME;
    mNumStarsAchieved = evalStarsAchieved();
    ModalViewMessageController::I()->request_create(ModalViewMessageController::GIFT);
    return true;
}

bool GiftController::ntf_xmas_challenge_accomplished_three_missions() {
    mActiveGiftType = GIFTTYPES::XMAS_ACHIEVEMENT;
    ModalViewMessageController::I()->request_create(ModalViewMessageController::GIFT);
    return true;
}

bool GiftController::ntf_xmas_all_challenges_has_been_accomplished() {
    mActiveGiftType = GIFTTYPES::XMAS_ALL_ACHIEVEMENTS;
    ModalViewMessageController::I()->request_create(ModalViewMessageController::GIFT);
    return true;
}

std::string GiftController::get_active_type_iconfile() {
    // Has to run before the test below, because lookup() also moves mGiftsItr to the active
    // present.
    const std::string icon = lookup("get_active_type_iconfile", &GiftDef::mIconFile);
    if (mActiveGiftType == GIFTTYPES::XMAS_ACHIEVEMENT && mGiftsItr != mGifts.end())
        return XmasAchievementController::I()->getAchievementForActiveDay();
    return icon;
}

// The member pointer selects which text of the present to return, so the getters share one search
// and one set of warnings. The getter's name serves the warning alone.
std::string GiftController::lookup(const char* getter, std::string GiftDef::*member) {
    if (mActiveGiftType == GIFTTYPES::INVALID) {
        UtilityController::I()->writeWarning("GiftController::", getter, "mActiveGiftType == GIFTTYPES::INVALID");
        return "";
    }
    mGiftsItr = mGifts.find(mActiveGiftType);
    if (mGiftsItr == mGifts.end()) {
        UtilityController::I()->writeWarning("GiftController::", getter, "mGiftsItr == mGifts.end()");
        return "";
    }
    return mGiftsItr->second.*member;
}

int GiftController::evalStarsAchieved() {
    // Many completions would overflow a plain product.
    const int64_t stars = static_cast<int64_t>(CheckpointController::I()->getNumTimesFullyCompletedGame()) * 10000;
    return static_cast<int>(std::clamp<int64_t>(stars, 0, INT_MAX));
}

bool GiftController::is_showing_modal_message() const {
    return ModalViewMessageController::I()->modalviewActive();
}

// 100 stars for each launch up to 1000: 7 launches give 700, 10 and 12 both give 1000. In 32 bits,
// 30000000 launches would wrap to a negative number and slip under the cap.
int GiftController::get_launch_app_present_num_stars(int launches) const {
    // In 64 bits: a large count must not wrap below the cap.
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(launches) * 100, INT_MIN, 1000));
}

bool GiftController::get_user_has_got_a_present() {
    const bool got = mUserHasGotAPresent;
    mUserHasGotAPresent = false;
    return got;
}

// The count is raised and stored first, so the statistics receive the new number.
void GiftController::request_increase_launchAppPresentCounter() {
    ++mLaunchAppPresentCounter;
    storeCounter();
    FlurryController::I()->ntf_got_day_present(mLaunchAppPresentCounter);
}

void GiftController::request_reset_launchAppPresentCounter() {
    mLaunchAppPresentCounter = 0;
    storeCounter();
}

void GiftController::storeCounter() {
    persistence.Write(kCounterKey, mLaunchAppPresentCounter);
    UtilityController::I()->writeInfo("PRESENT LAUNCH APP PRESENT COUNT: ", std::to_string(mLaunchAppPresentCounter));
}
