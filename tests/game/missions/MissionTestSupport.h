/*
 * Creates single missions through MissionDef, without slots or a menu, and afterwards deletes the
 * singletons they may have used.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "game/core/UtilityController.h"
#include "game/missions/CheckpointMissionContainerDef.h"
#include "game/missions/MissionBase.h"
#include "game/missions/MissionContainerController.h"
#include "game/missions/MissionContainerDef.h"
#include "game/missions/MissionDef.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/xmas/XmasController.h"
#include "tests/support/CommonSingletons.h"

class MissionTest : public ::testing::Test {
protected:
    /* Every singleton goes after each test, so no definition or language setting carries over into
       the next. */
    void TearDown() override {
        deleteCommonSingletons();
        delete MissionContainerController::existing();
        delete CheckpointMissionContainerDef::existing();
        delete MissionContainerDef::existing();
        delete MissionDef::existing();
        delete XmasController::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }

    /* The caller owns the mission. It has to be released before TearDown, which a local variable
       in the test body ensures. */
    static std::unique_ptr<MissionBase> create(int type) {
        return std::unique_ptr<MissionBase>(
            MissionDef::I()->createMission(static_cast<MissionDef::MISSION_TYPE>(type)));
    }
};
