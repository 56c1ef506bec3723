/*
 * The common ground of the shop tests: each test gets a store in its own temporary directory and a
 * record of the analytics values sent, and leaves no singleton from the lists below behind.
 * deleteGameSingletons() serves twice, as part of the teardown and, in the middle of a test, as a
 * relaunch that drops what is in memory while the store stays open.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/SeasonController.h"
#include "game/level/TovikTypeController.h"
#include "game/missions/MissionDef.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/GameServiceManager.h"
#include "game/run/PowerupController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Inventory.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/shop/ToviktypeShopItemSelectedController.h"
#include "game/xmas/XmasBoosterController.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "runtime/engine/Store.h"
#include "tests/support/TempDir.h"
#include "tests/support/CommonSingletons.h"

// The sound notifications with their queue in sight.
class SoundProbe : public SoundDef {
public:
    size_t queued() const { return cues.size(); }
};

// A fresh store, the analytics events sent, and no catalogue, wallet, inventory or text table left from an
// earlier test.
class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp() makes the framework skip the test body, so no test runs
        // without its store.
        ASSERT_TRUE(eng::Store::get()->open(dir.path()));
        GameServiceManager::setAnalyticsWatcher(
            [this](const GameServiceManager::AnalyticsEvent& e) { analytics.push_back(e.value); });
    }
    void TearDown() override {
        // The watcher holds a pointer to this fixture, so it is taken away before the fixture goes
        // and before the deletions that follow.
        GameServiceManager::setAnalyticsWatcher(nullptr);
        deleteGameSingletons();
        deleteCommonSingletons();
        // existing() is used because I() would create an object just to have it deleted.
        delete ShopDef::existing();
        delete Shop::existing();
        delete XmasDef::existing();
        delete XmasBoosterDef::existing();
        delete MissionDef::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        // Last, so that the store outlives every object deleted above.
        delete eng::Store::get();
    }

    // As a new launch over the same store.
    static void deleteGameSingletons() {
        // Pointers fetched before this call dangle afterwards; a test has to go through I() again.
        delete Inventory::existing();
        delete IngameValutaController::existing();
        delete PowerupController::existing();
        delete PostActiveMenuEvaluation::existing();
        delete SeasonthemesShopItemSelectedController::existing();
        delete ToviktypeShopItemSelectedController::existing();
        delete SeasonController::existing();
        delete TovikTypeController::existing();
        delete XmasBoosterController::existing();
        delete XmasController::existing();
        delete FlurryController::existing();
        delete SoundDef::existing();
    }

    // The odd fallback tells a key that was never written from a stored 0.
    static int storedInt(const std::string& key) { return eng::Store::get()->getInt(key, -12345); }
    // Here a missing key and a stored false look alike.
    static bool storedBool(const std::string& key) { return eng::Store::get()->getBool(key, false); }

    // Members are destroyed after TearDown(), so the directory outlasts the store opened in it.
    TempDir dir;
    // The values of the analytics events, in order.
    std::vector<std::string> analytics;
};
