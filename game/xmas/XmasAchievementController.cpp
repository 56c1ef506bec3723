/*
 * Gives each advent day an icon name and a key under which the inventory keeps its unlocked flag.
 * Unlocking, counting and the check for a full set all go through those keys, so no unlocked state
 * is held here. The calls for the active day take the day from XmasController.
 */
#include "game/xmas/XmasAchievementController.h"

#include <algorithm>
#include <cstdio>

#include "game/services/FlurryController.h"
#include "game/shop/Inventory.h"

XmasAchievementController::XmasAchievementController() {
    for (int day = XMAS_DAY::FIRST; day <= XMAS_DAY::LAST; ++day) {
        char name[64];
        // Icon files are numbered from 1 with four digits: day 0 gives the ending 0001 and day 24
        // gives 0025.
        std::snprintf(name, sizeof name, "xmas/menu1/achievement_icons_export_%04d", day + 1);
        icons.emplace_back(name);
    }
}

std::string XmasAchievementController::getAchievementGfx(XMAS_DAY::type day) const {
    // The clamp keeps the index inside the list; NONE is 26 and becomes 24, the last icon.
    const int clamped = std::clamp<int>(day, XMAS_DAY::FIRST, XMAS_DAY::LAST);
    return icons[static_cast<size_t>(clamped)];
}

std::string XmasAchievementController::getAchievementForActiveDay() const {
    return getAchievementGfx(XmasController::I()->get_xmas_day());
}

std::string XmasAchievementController::getAchievementPersistKey(XMAS_DAY::type day) const {
    // The key uses the day counted from 0, unlike the icon name. Flags already stored are found by
    // this exact text, so changing it would make unlocked days look locked.
    return "ACHIEVEMENT_UNLOCKED_" + std::to_string(static_cast<int>(day));
}

void XmasAchievementController::request_unlock_achievementForActiveDay() {
    Inventory::I()->set_xmas_achievment_unlocked(getAchievementPersistKey(XmasController::I()->get_xmas_day()));
}

bool XmasAchievementController::isAchievementUnlocked(XMAS_DAY::type day) const {
    return Inventory::I()->get_xmas_achievment_unlocked(getAchievementPersistKey(day));
}

int XmasAchievementController::getNumCompleted() const {
    int completed = 0;
    for (int day = XMAS_DAY::FIRST; day <= XMAS_DAY::LAST; ++day)
        if (isAchievementUnlocked(static_cast<XMAS_DAY::type>(day))) ++completed;
    return completed;
}

void XmasAchievementController::setGotAllAchievements() { Inventory::I()->xmas_setGotAllAchievements(); }

bool XmasAchievementController::getGotAllAchievements() const { return Inventory::I()->xmas_getGotAllAchievements(); }

bool XmasAchievementController::checkIfGotAllAchievements() {
    // Once the full set is recorded, neither the days are read nor the event is sent again.
    if (getGotAllAchievements()) return false;
    for (int day = XMAS_DAY::FIRST; day <= XMAS_DAY::LAST; ++day)
        if (!isAchievementUnlocked(static_cast<XMAS_DAY::type>(day))) return false;
    // Recording the full set makes the next check stop at the top, which keeps the report below to
    // a single time.
    setGotAllAchievements();
    FlurryController::I()->ntf_xmas_all_challenges_completed();
    return true;
}
