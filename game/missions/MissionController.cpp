/*
 * Keeps three mission slots filled and turns game events into progress, stored flags and
 * completion banners. After a run, accomplished missions are moved out of their slots and a refill
 * is requested; a later update draws the replacements, skipping types that sit in a slot or are
 * already flagged. When the lists are used up, the slots and flags are cleared and drawing starts
 * again. Missions taken out of a slot stay alive until they are released explicitly, because pages
 * may still point to them.
 */
#include "game/missions/MissionController.h"

#include <iostream>
#include <string>

#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/missions/MissionContainerController.h"
#include "game/run/EntityController.h"

namespace {
// Bounds the search for one slot, so that a long row of null or rejected draws ends.
const int kMaxDraws = 1001;
const char* const kClass = "MissionController::";
} // namespace

MissionController::MissionController() { store.setPrefix("MissionController"); }

// Type 18 is stored under MISSIONKEY_18. A changed format would no longer find the flags already
// stored.
std::string MissionController::flagName(int type) { return "MISSIONKEY_" + std::to_string(type); }

void MissionController::update() {
    if (SessionController::I()->getTutorialActive() || refill != REFILL_REQUESTED) return;
    // Without a list nothing can be drawn; the request waits for the first load instead of being lost.
    if (MissionContainerController::I()->getNumLists() == 0) {
        // Warns once per wait instead of on each update; the flag is cleared as soon as a list is
        // there.
        if (!warnedNoLists)
            UtilityController::I()->writeWarning(kClass, "update", "no mission list loaded yet, the refill waits");
        warnedNoLists = true;
        return;
    }
    warnedNoLists = false;
    ensureActiveMissions_bugfix1();
    refill = REFILL_NONE;
}

// Fills only the empty slots, in slot order, and stops at the first one that gets no mission;
// slots filled before that keep theirs. The lists are tested first, so used-up lists give false
// even when no slot is empty.
bool MissionController::ensureActiveMissions() {
    if (!MissionContainerController::I()->moreMissionsAreAvailable()) {
        UtilityController::I()->writeWarning(kClass, "ensureActiveMissions", " not sure what this means!! ");
        return false;
    }
    for (auto& slot : slots) {
        if (slot) continue;
        slot.reset(fetchMission());
        if (!slot) return false;
    }
    return true;
}

// Draws until a mission fits. The unique_ptr deletes each rejected one, and its list entry stays
// consumed until the lists are rewound.
MissionBase* MissionController::fetchMission() {
    for (int draws = 0;; ++draws) {
        if (draws == kMaxDraws) {
            std::cout << "WARNING YO THIS IS NOT GOOD!!! (fetchMission)" << std::endl;
            return nullptr;
        }
        std::unique_ptr<MissionBase> mission(MissionContainerController::I()->request_mission());
        if (!mission) {
            std::cout << "Mission is NULL " << std::endl;
            // A null normally means that one list has just ended, so the next draw goes to the
            // list behind it.
            continue;
        }
        const MissionDef::MISSION_TYPE type = mission->getMissionEventIdx();
        if (type == MissionDef::SPARE) {
            std::cout << "WARNING NO MISSIONS AVAILABLE - return null and hope someone catch us " << std::endl;
            return nullptr;
        }
        bool valid = true;
        // Keeps one type from filling two slots, which would leave the second out of reach of the
        // lookup by type. A type listed twice is passed over here while its first copy is still
        // being played.
        if (isInASlot(type)) {
            std::cout << "Mission " << type << " is not Valid as is it already in use" << std::endl;
            valid = false;
        }
        if (isMissionAccomplished(type)) {
            std::cout << "Mission is not Valid as is it already accomplished" << std::endl;
            valid = false;
        }
        if (valid) return mission.release();
    }
}

// Starts the missions over when the normal refill fails. The forced completion needs the missions
// still in their slots. They must then be dropped before the second attempt, since that fills only
// empty slots and rejects types it finds in one.
void MissionController::ensureActiveMissions_bugfix1() {
    if (ensureActiveMissions()) return;
    for (int slot = 0; slot < NUM_MISSIONS; ++slot) forceAccomplishMission(static_cast<MISSIONIDX>(slot));
    for (int slot = 0; slot < NUM_MISSIONS; ++slot) drop(slot);
    // Clears the flags, including those just set by the forced completion, and rewinds the lists;
    // without it the second attempt would find the lists used up and the types flagged.
    request_reset_persistence_and_all();
    if (!ensureActiveMissions())
        UtilityController::I()->writeWarning(kClass, "ensureActiveMissions_bugfix1", " YOU WILL PROBABLY CRASH!! ");
}

void MissionController::drop(int slot) {
    // The move leaves the slot null, which marks it as free for the refill.
    if (slots[slot]) dropped.push_back(std::move(slots[slot]));
}

void MissionController::request_fetchNewMissions() {
    // An empty slot means that an earlier refill is still outstanding; the loop below also relies
    // on finding no null.
    if (!allSlotMissionsExist()) {
        UtilityController::I()->writeWarning(kClass, "request_fetchNewMissions", "mission is NULL");
        return;
    }
    for (int slot = 0; slot < NUM_MISSIONS; ++slot)
        if (slots[slot]->isAccomplished()) drop(slot);
    refill = REFILL_REQUESTED;
}

bool MissionController::allSlotMissionsExist() const {
    for (const auto& slot : slots)
        if (!slot) return false;
    return true;
}

bool MissionController::validSlot(MISSIONIDX slot, const char* function) const {
    if (slot >= 0 && slot < NUM_MISSIONS) return true;
    UtilityController::I()->writeWarning(kClass, function, "WARNING this is not a valid mission idx");
    return false;
}

MissionBase* MissionController::getMission_fromMissionSlotIdx(MISSIONIDX slot) const {
    return validSlot(slot, "getMission_fromMissionSlotIdx") ? slots[slot].get() : nullptr;
}

// The first match is the only one, as fetchMission turns down a type that is already in a slot.
MissionBase* MissionController::getMission_fromMissionEventIdx(MissionDef::MISSION_TYPE type) const {
    for (const auto& slot : slots)
        if (slot && slot->isMission(type)) return slot.get();
    return nullptr;
}

bool MissionController::isInASlot(MissionDef::MISSION_TYPE type) const {
    return getMission_fromMissionEventIdx(type) != nullptr;
}

// Asks the mission now in the slot for its state. The overload for a type reads the stored flag
// instead, which stays set after the mission has left its slot.
bool MissionController::isMissionAccomplished(MISSIONIDX slot) const {
    const MissionBase* mission = (slot >= 0 && slot < NUM_MISSIONS) ? slots[slot].get() : nullptr;
    if (!mission) {
        UtilityController::I()->writeWarning(kClass, "isMissionAccomplished", "mission == NULL");
        return false;
    }
    return mission->isAccomplished();
}

bool MissionController::isMissionAccomplished(MissionDef::MISSION_TYPE type) {
    return store.ReadBool(flagName(type), false);
}

bool MissionController::isAnyMissionsAccomplished() const {
    for (const auto& slot : slots)
        if (slot && slot->isAccomplished()) return true;
    return false;
}

void MissionController::ntf_mission_event_change(MissionDef::MISSION_TYPE type, int n) {
    if (SessionController::I()->getTutorialOrNextpeerSessionActive()) return;
    MissionBase* mission = getMission_fromMissionEventIdx(type);
    // Only the event that reaches the target reports the completion. With target 10 and progress
    // 8, a gain of 3 completes the mission; the next event returns here, so no second banner is
    // requested.
    if (!mission || mission->isAccomplished()) return;
    mission->ntf_gotXMore(n);
    if (mission->isAccomplished()) ntf_missionCompleted(type);
}

void MissionController::request_reset_event_mission(MissionDef::MISSION_TYPE type) {
    MissionBase* mission = getMission_fromMissionEventIdx(type);
    // An accomplished mission keeps its progress, otherwise its to-go amount would jump back to
    // the full target.
    if (mission && !mission->isAccomplished()) mission->request_resetXToGo();
}

void MissionController::ntf_missionCompleted(MissionDef::MISSION_TYPE type) {
    if (type == MissionDef::SPARE) {
        UtilityController::I()->writeWarning(kClass, "ntf_missionCompleted",
                                             "DANGEROUS SPARE MISSION IS IN USE _ SOMETHING IS WRONG");
        return;
    }
    store.Write(flagName(type), true);
    // The flag is written in any case; only the banner depends on the mission being in a slot and
    // the session not being paused.
    if (isInASlot(type) && !SessionController::I()->isPaused())
        EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_MISSION_COMPLETED, type, "", 0, 0, 0, 0, 0);
}

// Takes the same path as a real completion, so the flag is stored and a banner may appear. The
// progress is left as it was.
void MissionController::forceAccomplishMission(MISSIONIDX slot) {
    if (SessionController::I()->getTutorialActive()) return;
    MissionBase* mission = getMission_fromMissionSlotIdx(slot);
    if (!mission) return;
    mission->TEST_forceAccomplish();
    ntf_missionCompleted(mission->getMissionEventIdx());
}

void MissionController::reset() {
    for (auto& slot : slots)
        if (slot) slot->reset();
}

// Leaves the slots alone; a caller that wants new missions has to empty them as well. The list is
// printed before and after the clearing.
void MissionController::request_reset_persistence_and_all() {
    MissionContainerController::I()->request_reset();
    writeAccomplishedList();
    // Only flags that are set get written, which spares a write for each of the other types.
    for (int type = 0; type < MissionDef::NUM_MISSION_TYPES; ++type)
        if (store.ReadBool(flagName(type), false)) store.Write(flagName(type), false);
    writeAccomplishedList();
}

void MissionController::writeAccomplishedList() {
    std::cout << "  -----------------\n"
              << "  ----------------- ACCOMPLISHED MISSIONS (SAFE CHECKPOINTS)\n"
              << "  -----------------" << std::endl;
    for (int type = 0; type < MissionDef::NUM_MISSION_TYPES; ++type)
        if (store.ReadBool(flagName(type), false)) std::cout << " mission accomplished:  " << type << std::endl;
}
