/*
 * Cleans up after advent tests that need no menu, and turns plain numbers into day definitions and
 * booster types for them. Teardown deletes through existing(), so a singleton the test never
 * touched is not created just to be removed.
 */
#pragma once
#include <gtest/gtest.h>

#include "game/core/UtilityController.h"
#include "game/missions/MissionDef.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDef.h"
#include "game/xmas/XmasMissionController.h"
#include "tests/support/CommonSingletons.h"

class XmasTest : public ::testing::Test {
protected:
    void TearDown() override {
        deleteCommonSingletons();
        delete XmasDef::existing();
        delete XmasBoosterDef::existing();
        delete XmasController::existing();
        delete XmasMissionController::existing();
        delete MissionDef::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }

    /* Days count from 0, so day(0) is December 1st. The cast checks no range. */
    static XmasDayDef* day(int d) { return XmasDef::I()->getDayDef(static_cast<XMAS_DAY::type>(d)); }
    static BOOSTER::TYPE booster(int type) { return static_cast<BOOSTER::TYPE>(type); }
};
