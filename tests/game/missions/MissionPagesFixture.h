/*
 * Puts a player's stored progress under the in-game menu and gives the tests short ways to read
 * and change the three mission slots. A test calls progress first, which writes the store and
 * makes the controllers load from it; only then do slot, slotType and accomplish have missions to
 * work on. Since the singletons outlive a test unless deleted, TearDown removes those made on the
 * way.
 */
#pragma once
#include <initializer_list>
#include <string>

#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/LoadCheckpointController.h"
#include "game/menus/MenuAnimationController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/MenuMissionController.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionContainerDef.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionPanelCreator.h"
#include "game/shop/GiftController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasAchievementController.h"
#include "runtime/engine/Store.h"
#include "tests/game/menus/MenuStripFixture.h"

// The in-game menu over a player's stored progress: the rank, its medals, the completions and the
// mission flags, with the rank's missions in their slots; every singleton of the progress deleted
// afterwards.
class MissionPagesFixture : public MenuStripFixture {
protected:
    // These must equal the keys that the checkpoint controller uses, otherwise progress would
    // write values that nobody reads.
    static constexpr const char* kMedalsKey = "CheckpointControllerDIVODUVIV_STARS";
    static constexpr const char* kRankKey = "CheckpointControllerDIVODUVIV_CHECKPOINT";
    static constexpr const char* kCompletionsKey = "CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE";

    void TearDown() override {
        // existing() hands out the instance without making one, so a singleton the test never
        // touched costs only a delete of null.
        delete GiftController::existing();
        delete IngameValutaController::existing();
        delete Inventory::existing();
        delete ShopDef::existing();
        delete XmasAchievementController::existing();
        MenuStripFixture::TearDown();
    }

    static std::string flagKey(int type) { return "MissionControllerMISSIONKEY_" + std::to_string(type); }
    static bool flag(int type) { return eng::Store::get()->getBool(flagKey(type), false); }
    // As an earlier launch left them; the slots are then filled from the rank's lists.
    static void progress(int rank, int medals, int completions = 0, std::initializer_list<int> flags = {}) {
        eng::Store::get()->setInt(kRankKey, rank);
        eng::Store::get()->setInt(kMedalsKey, medals);
        eng::Store::get()->setInt(kCompletionsKey, completions);
        // Only sets flags; those stored by an earlier call in the same test stay set.
        for (int type : flags) eng::Store::get()->setBool(flagKey(type), true);
        // The rank has to be loaded before the update, which fills the slots from that rank's
        // lists.
        CheckpointController::I()->initialize();
        MissionController::I()->update();
    }
    static MissionBase* slot(int s) {
        return MissionController::I()->getMission_fromMissionSlotIdx(static_cast<MissionController::MISSIONIDX>(s));
    }
    // -1 marks an empty slot.
    static int slotType(int s) { return slot(s) ? slot(s)->getMissionEventIdx() : -1; }
    // Bypasses the mission's own counting, so a slot is accomplished without playing for it.
    static void accomplish(std::initializer_list<int> slots) {
        for (int s : slots) MissionController::I()->forceAccomplishMission(static_cast<MissionController::MISSIONIDX>(s));
    }
    // -1 tells a key that was never written from a stored 0.
    static int stored(const char* key) { return eng::Store::get()->getInt(key, -1); }
};
