/*
 * Sets up the ground for tests of the mission logic without opening menu pages: an engine with a
 * store, a menu probe whose state the test chooses, and a session outside the tutorial. A test
 * usually stores flags first, loads a checkpoint's lists and then lets the mission controller fill
 * its slots, which slotTypes and slot read back. The controllers share their state through
 * singletons and the store, so TearDown deletes them one by one in a fixed order and ends with the
 * engine.
 */
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/EnvironmentCheckpointDef.h"
#include "game/level/EnvironmentCtrl.h"
#include "game/level/SeasonController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/TutorialController.h"
#include "game/missions/CheckpointController.h"
#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionCompletedNotification2.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionContainerDef.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionDef.h"
#include "game/missions/MissionEventController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/run/EntityController.h"
#include "game/run/PowerupController.h"
#include "game/services/FlurryController.h"
#include "game/services/GameCenterInfoController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasCheckpointController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMissionController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabelAjustmentCtrl.h"
#include "runtime/engine/Store.h"
#include "tests/game/core/PauseSourceProbes.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

// A fresh store, play outside the tutorial with the menu state in the test's hand, and every singleton of
// the missions, the advent, the shop's inventory and the reports deleted afterwards.
class MissionsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The probe is created before anything else asks for the menu logic, so the code under
        // test meets the test's instance.
        menu = new MenuProbe();
        // Its stored tutorial setting would switch the tutorial on when a banner's sound first makes it.
        GameSettings::Instance();
        // Comes after the settings were made, so that their stored value cannot overwrite it.
        SessionController::I()->setTutorialActive(false);
        menu->set(MenuLogicController::GAME);
    }
    void TearDown() override {
        // The missions go first, then the definitions, shop and services, and the platform
        // singletons last. Keep users ahead of what they use when adding one: a destructor that
        // calls I() on something already deleted would bring it back for the next test.
        delete MissionController::existing();
        delete MissionEventController::existing();
        delete InfoCollector::existing();
        delete PostActiveMenuEvaluation::existing();
        delete XmasMissionController::existing();
        delete XmasCheckpointController::existing();
        delete CheckpointController::existing();
        delete MissionContainerController::existing();
        delete CheckpointMissionContainerDef::existing();
        delete MissionContainerDef::existing();
        delete MissionDef::existing();
        delete EntityController::existing();
        delete Inventory::existing();
        delete IngameValutaController::existing();
        delete PowerupController::existing();
        delete SeasonthemesShopItemSelectedController::existing();
        delete SeasonController::existing();
        delete ShopDef::existing();
        delete XmasController::existing();
        delete XmasDef::existing();
        delete EnvironmentCtrl::existing();
        delete EnvironmentCheckpointDef::existing();
        delete GameCenterInfoController::existing();
        delete FlurryController::existing();
        delete SoundDef::existing();
        delete MenuViewController::existing();
        delete SoundController::existing();
        delete GameSettings::existing();
        delete VXGuiLabelAjustmentCtrl::existing();
        delete FontController::existing();
        delete FitToScreenController::existing();
        // The skin is emptied instead of deleted, so its sprites do not stay loaded for the next
        // test.
        GUISkin::Skin()->Clear();
        delete SessionController::existing();
        delete TutorialController::existing();
        // The fixture owns the probe and deletes it itself, as it was made with new.
        delete menu;
        delete GlobalEventController::existing(); // the menu logic subscribes to it
        delete AndroidCommunication::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        EngineFixture::TearDown();
    }

    static MissionDef::MISSION_TYPE type(int t) { return static_cast<MissionDef::MISSION_TYPE>(t); }
    // Creates the controller on first use. Store flags before calling this if the controller
    // should find them.
    static MissionController* missions() { return MissionController::I(); }
    // The type's number is appended to the prefix: type 49 gives "MissionControllerMISSIONKEY_49".
    static std::string flagKey(int t) { return "MissionControllerMISSIONKEY_" + std::to_string(t); }
    static bool flag(int t) { return eng::Store::get()->getBool(flagKey(t), false); }
    // As an earlier launch left them.
    static void storeFlags(std::initializer_list<int> types) {
        // Writes to the store only; a controller that has already read its flags is not told.
        for (int t : types) eng::Store::get()->setBool(flagKey(t), true);
    }
    static void loadLists(int checkpoint = 0) {
        // Loads the lists for a rank without going through the checkpoint controller. The number
        // is cast unchecked, so it must be a valid checkpoint.
        MissionContainerController::I()->request_loadMissionContainersForCheckpoint(
            static_cast<EnvironmentCheckpointDef::CHECKPOINT>(checkpoint));
    }
    // The types in slots 0 to 2; -1 for an empty slot.
    static std::vector<int> slotTypes() {
        std::vector<int> types;
        for (int s = 0; s < MissionController::NUM_MISSIONS; ++s) {
            // An empty slot gives null, which has to be tested before the type is read.
            const MissionBase* m = slot(s);
            types.push_back(m ? m->getMissionEventIdx() : -1);
        }
        return types;
    }
    static MissionBase* slot(int s) {
        return missions()->getMission_fromMissionSlotIdx(static_cast<MissionController::MISSIONIDX>(s));
    }
    static int banners() {
        int n = 0;
        // The cast gives null for other kinds of entity, so the comparison adds 1 for a banner and
        // 0 for the rest.
        for (int i = 0; i < EntityController::I()->getNumberOfEntities(); ++i)
            n += dynamic_cast<MissionCompletedNotification2*>(EntityController::I()->getEntityAtIndex(i)) != nullptr;
        return n;
    }
    // How often the fragment stands in the text.
    static int occurrences(const std::string& text, const std::string& fragment) {
        int n = 0;
        // The search resumes one character after each hit, so overlapping hits count separately:
        // "aa" stands twice in "aaa".
        for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
        return n;
    }

    // Valid from SetUp until TearDown deletes it.
    MenuProbe* menu = nullptr;
    // A member, so it exists before SetUp and outlives TearDown; messages logged while the
    // singletons are being deleted still fall within its lifetime.
    LogCapture log;
};
