/*
 * Holds the chosen day's missions in fixed slots and counts game events towards them. An event is
 * matched to a slot by mission type, and the step that accomplishes a mission is announced once
 * through ntf_missionCompleted(). After a run, evaluate_accomplished_missions() has to store the
 * count before reset() reopens the missions, or the run's result is lost. The slots own the
 * missions; the getters hand out plain pointers that become invalid when
 * request_fetchNewMissions() replaces them.
 */
#include "game/xmas/XmasMissionController.h"

#include <iostream>

#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/run/EntityController.h"
#include "game/shop/Inventory.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"

namespace {
const char* const kClass = "XmasMissionController::";
void warn(const char* function, const char* message) {
    UtilityController::I()->writeWarning(kClass, function, message);
}
} // namespace

void XmasMissionController::request_fetchNewMissions() {
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    // With no day, or no definition for it, the function returns before touching the slots, so the
    // previous missions stay in place.
    if (day == XMAS_DAY::NONE) {
        warn("request_fetchNewMissions", "xmas day is not set");
        return;
    }
    XmasDayDef* def = XmasDef::I()->getDayDef(day);
    if (!def) {
        warn("request_fetchNewMissions", "dayDef == NULL");
        return;
    }
    for (int slot = 0; slot < NUM_MISSIONS; ++slot)
        slots[slot].reset(MissionDef::I()->createMission(def->getMission(slot)));
    writeDbg();
}

int XmasMissionController::ntf_mission_event_change(MissionDef::MISSION_TYPE type, int n) {
    MissionBase* mission = getMission_fromMissionEventIdx(type);
    // Events for a type that is not among the day's missions are ignored. An accomplished mission
    // is skipped too, so further events neither count nor announce it again.
    if (!mission || mission->isAccomplished()) return 0;
    mission->ntf_gotXMore(n);
    // The mission was open above, so being accomplished here means that this event completed it.
    if (mission->isAccomplished()) ntf_missionCompleted(type);
    return 0;
}

int XmasMissionController::request_reset_event_mission(MissionDef::MISSION_TYPE type) {
    MissionBase* mission = getMission_fromMissionEventIdx(type);
    // Only an open mission loses its progress; one already accomplished in this run stays so.
    if (mission && !mission->isAccomplished()) mission->request_resetXToGo();
    return 0;
}

void XmasMissionController::ntf_missionCompleted(MissionDef::MISSION_TYPE type) {
    if (type == MissionDef::SPARE) {
        warn("ntf_missionCompleted", "DANGEROUS SPARE MISSION IS IN USE _ SOMETHING IS WRONG");
        return;
    }
    // The announcement is an entity spawned in the run, so it is left out while the session is
    // paused. The mission counts as accomplished either way.
    if (isMissionActive(type) && !SessionController::I()->isPaused())
        EntityController::I()->request_spawnEntity(ENTITY_TYPES::ET_MISSION_COMPLETED, type, "", 0, 0, 0, 0, 0);
    writeDbg();
}

MissionBase* XmasMissionController::getMission_fromMissionEventIdx(MissionDef::MISSION_TYPE type) const {
    for (const auto& slot : slots)
        if (slot && slot->isMission(type)) return slot.get();
    return nullptr;
}

MissionBase* XmasMissionController::getMission_fromMissionSlotIdx(MISSIONIDX slot) const {
    // NUM_MISSIONS is a value of the enum but not a slot, so it is refused along with negative
    // values.
    if (slot < 0 || slot >= NUM_MISSIONS) {
        warn("getMission_fromMissionSlotIdx", "WARNING this is not a valid mission idx");
        return nullptr;
    }
    if (!slots[slot]) warn("getMission_fromMissionSlotIdx", "mission is NULL");
    return slots[slot].get();
}

bool XmasMissionController::isMissionAccomplished(MISSIONIDX slot) const {
    // An index out of range is treated like an empty slot: one warning, and the answer is false.
    const MissionBase* mission = (slot >= 0 && slot < NUM_MISSIONS) ? slots[slot].get() : nullptr;
    if (!mission) {
        warn("isMissionAccomplished", "mission == NULL");
        return false;
    }
    return mission->isAccomplished();
}

bool XmasMissionController::isAllMissionsAccomplished() const {
    for (const auto& slot : slots)
        if (slot && !slot->isAccomplished()) return false;
    return true;
}

int XmasMissionController::getNumAccomplishedMissions() const {
    int n = 0;
    // The condition adds 1 or 0, and an empty slot adds 0: done, empty, done gives 2.
    for (const auto& slot : slots) n += slot && slot->isAccomplished();
    return n;
}

bool XmasMissionController::allSlotMissionsExist() const {
    for (const auto& slot : slots)
        if (!slot) return false;
    return true;
}

void XmasMissionController::forceAccomplishMission(MISSIONIDX slot) {
    MissionBase* mission = getMission_fromMissionSlotIdx(slot);
    if (!mission) return;
    mission->TEST_forceAccomplish();
    // Takes the same path as a mission completed by events, so the announcement appears here as
    // well.
    ntf_missionCompleted(mission->getMissionEventIdx());
}

void XmasMissionController::evaluate_accomplished_missions() {
    const XMAS_DAY::type day = XmasController::I()->get_xmas_day();
    const int now = getNumAccomplishedMissions();
    // With a stored best of 2, a run with 1 leaves it at 2 and a run with 3 raises it to 3. An
    // equal count writes nothing.
    if (Inventory::I()->get_xmas_num_mission_accomplished(day) < now)
        Inventory::I()->set_xmas_num_mission_accomplished(day, now);
}

void XmasMissionController::reset() {
    // The mission objects are kept and reopened, so pointers to them stay valid, unlike after
    // request_fetchNewMissions().
    for (auto& slot : slots) {
        if (!slot) continue;
        slot->reset();
        slot->reopen();
    }
}

void XmasMissionController::writeDbg() const {
    std::cout << "XMAS MISSION CONTROLLER : ACTIVE MISSIONS:  " << std::endl;
    for (const auto& slot : slots)
        if (slot)
            std::cout << " mission " << slot->getMissionEventIdx() << ": " << slot->getProgress() << " of "
                      << slot->getTarget() << (slot->isAccomplished() ? " accomplished" : "") << std::endl;
    std::cout << " " << std::endl;
}
