/*
 * Holds the content of one advent day, filled in steps: the constructor sets the texts and
 * character, then setMissions and setBoosters supply the three slots. Until then a slot has no
 * mission and a null offer. The day owns its offers and lends out plain pointers to them.
 */
#include "game/xmas/XmasDayDef.h"

#include "game/core/UtilityController.h"

XmasDayDef::XmasDayDef(const std::string& titleA, const std::string& titleB, const std::string& text,
                       TOVIKTYPE::TYPE characterType)
    : titleA(titleA), titleB(titleB), text(text), characterType(characterType) {
    // An array of enum values has no defined content by itself, so it is filled before anyone can
    // read it.
    missions.fill(MissionDef::NO_MISSION);
}

void XmasDayDef::setMissions(MissionDef::MISSION_TYPE m0, MissionDef::MISSION_TYPE m1, MissionDef::MISSION_TYPE m2) {
    missions = {m0, m1, m2};
}

void XmasDayDef::setBoosters(BOOSTER::TYPE t0, BOOSTER::TYPE t1, BOOSTER::TYPE t2, int p0, int p1, int p2, int f0,
                             int f1, int f2) {
    // Assigning frees the offer held before, so pointers obtained earlier from getBoosterInfo must
    // not be used after this call.
    boosters[0] = std::make_unique<XmasBoosterInfo>(t0, p0, f0);
    boosters[1] = std::make_unique<XmasBoosterInfo>(t1, p1, f1);
    boosters[2] = std::make_unique<XmasBoosterInfo>(t2, p2, f2);
}

MissionDef::MISSION_TYPE XmasDayDef::getMission(int slot) const {
    // Missions and boosters share the same slot count, so 0 to 2 are valid here too.
    if (slot < 0 || slot >= BOOSTER_SLOT::NUM_SLOTS) {
        UtilityController::I()->writeWarning("XmasDayDef::", "getMission", "type was not recognized");
        return MissionDef::NO_MISSION;
    }
    return missions[slot];
}

XmasBoosterInfo* XmasDayDef::getBoosterInfo(BOOSTER_SLOT::TYPE slot) {
    if (slot < 0 || slot >= BOOSTER_SLOT::NUM_SLOTS) {
        UtilityController::I()->writeWarning("XmasDayDef::", "getBoosterInfo", "type was not recognized");
        slot = BOOSTER_SLOT::SLOT_0;
    }
    return boosters[slot].get();
}
