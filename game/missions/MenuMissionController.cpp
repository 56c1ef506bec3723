/*
 * Takes a snapshot of the mission slots for a menu that shows finished missions next to their
 * replacements. A refresh first records each slot's current mission and whether it is
 * accomplished, then, if asked, has MissionController refill the slots and records the new
 * missions. The getters read only these records, so a refresh must come before them.
 */
#include "game/missions/MenuMissionController.h"

#include "game/core/UtilityController.h"

namespace {
const char* const kClass = "MenuMissionController::";
// Each update draws for every empty slot; this many cover the worst draw the lists allow.
const int kMaxRefillUpdates = 1002;

MissionController::MISSIONIDX slotAt(int i) { return static_cast<MissionController::MISSIONIDX>(i); }
} // namespace

void MenuMissionController::refresh_dont_fetch_new_missions() {
    // Cleared before the release below, so that no record still points at a dropped mission, and
    // so that getInfo_old finds each slot free.
    slots.clear();
    // The missions retired before this snapshot can no longer be shown.
    MissionController::I()->request_release_dropped_missions();
    for (int i = 0; i < MissionController::NUM_MISSIONS; ++i) getInfo_old(slotAt(i));
}

void MenuMissionController::refresh_fetch_new_missions() {
    // The old missions have to be recorded before the fetch, which may replace what the slots
    // hold.
    refresh_dont_fetch_new_missions();
    MissionController* missions = MissionController::I();
    missions->request_fetchNewMissions();
    for (int calls = 0; !missions->allSlotMissionsExist(); ++calls) {
        // Tested before each update, so at most 1002 updates run. If a slot is still empty then,
        // the loop gives up with a warning instead of hanging the menu.
        if (calls == kMaxRefillUpdates) {
            UtilityController::I()->writeWarning(kClass, "refresh", "error");
            break;
        }
        missions->update();
    }
    for (int i = 0; i < MissionController::NUM_MISSIONS; ++i) getInfo_new(slotAt(i));
}

void MenuMissionController::getInfo_old(MissionController::MISSIONIDX slot) {
    MissionController* missions = MissionController::I();
    MissionBase* mission = missions->getMission_fromMissionSlotIdx(slot);
    // An empty slot gets no record, and later queries for it warn and return null or false.
    if (!mission) {
        UtilityController::I()->writeWarning(kClass, "getInfo_old", "error1");
        return;
    }
    if (slots.count(slot)) {
        UtilityController::I()->writeWarning(kClass, "getInfo_old", "SLOT SHOULD NOT EXIST AT THIS POINT");
        return;
    }
    // The accomplished flag is a copy from this moment; progress made later shows only after
    // another refresh.
    slots[slot] = MenuMissionSlot{mission, nullptr, mission->isAccomplished()};
}

void MenuMissionController::getInfo_new(MissionController::MISSIONIDX slot) {
    auto it = slots.find(slot);
    // Only accomplished slots get a replacement; the others keep a null newMission.
    if (it == slots.end() || !it->second.accomplished) return;
    it->second.newMission = MissionController::I()->getMission_fromMissionSlotIdx(slot);
    if (it->second.newMission) return;
    UtilityController::I()->writeWarning(kClass, "getInfo_new", "error1");
    // With no replacement to show, the slot is treated as unfinished, so isAnyMissionAccomplished
    // does not count it either.
    it->second.accomplished = false;
}

// The pointer leads into slots and is good only until the next refresh clears it.
const MenuMissionSlot* MenuMissionController::find(MissionController::MISSIONIDX slot) const {
    auto it = slots.find(slot);
    return it == slots.end() ? nullptr : &it->second;
}

MissionBase* MenuMissionController::getMission_old(MissionController::MISSIONIDX slot) const {
    const MenuMissionSlot* record = find(slot);
    if (record) return record->oldMission;
    UtilityController::I()->writeWarning(kClass, "getMission_old", "ERROR");
    return nullptr;
}

MissionBase* MenuMissionController::getMission_new(MissionController::MISSIONIDX slot) const {
    const MenuMissionSlot* record = find(slot);
    if (!record) {
        UtilityController::I()->writeWarning(kClass, "getMission_new", "ERROR1");
        return nullptr;
    }
    // Null without a warning after refresh_dont_fetch_new_missions, which records no replacements.
    if (record->accomplished) return record->newMission;
    UtilityController::I()->writeWarning(kClass, "getMission_new", "ERROR2");
    return nullptr;
}

bool MenuMissionController::isMissionAccomplished(MissionController::MISSIONIDX slot) const {
    const MenuMissionSlot* record = find(slot);
    if (record) return record->accomplished;
    UtilityController::I()->writeWarning(kClass, "isMissionAccomplished", "ERROR");
    return false;
}

bool MenuMissionController::isAnyMissionAccomplished() const {
    // Without any records the answer is false, and no warning is written.
    for (const auto& entry : slots)
        if (entry.second.accomplished) return true;
    return false;
}
