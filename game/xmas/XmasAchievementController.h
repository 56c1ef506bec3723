#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/xmas/XmasController.h"

// The advent days' trophies: their icons and stored unlocked flags, and the one moment all are unlocked.
class XmasAchievementController : public Singleton<XmasAchievementController> {
public:
    XmasAchievementController();

    // Days outside the calendar are clamped to its first or last day.
    std::string getAchievementGfx(XMAS_DAY::type day) const;
    // The last day's icon while no day is chosen.
    std::string getAchievementForActiveDay() const;
    std::string getAchievementPersistKey(XMAS_DAY::type day) const;
    void request_unlock_achievementForActiveDay();
    bool isAchievementUnlocked(XMAS_DAY::type day) const;
    int getNumCompleted() const;
    void setGotAllAchievements();
    bool getGotAllAchievements() const;
    // True only at the first check that finds every day unlocked, over the life of the stored data.
    bool checkIfGotAllAchievements();

private:
    std::vector<std::string> icons;
};
