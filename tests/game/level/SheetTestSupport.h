/*
 * Loads the three sprite sheets under one parent node for a test and afterwards removes them along
 * with the singletons around them. SetUp makes the node, a derived test calls loadAll when it
 * needs the sheets, and TearDown undoes it all in reverse. The cleanup of sheets and animations is
 * a free function, so tests on another fixture can call it too.
 */
#pragma once
#include <gtest/gtest.h>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/AnimationController.h"
#include "game/level/AnimationGenerator_obstacles.h"
#include "game/level/AnimationGenerator_pelinora.h"
#include "game/level/AnimationGenerator_tovik.h"
#include "game/level/SeasonController.h"
#include "game/level/TextureSheet_obstacles.h"
#include "game/level/TextureSheet_pelinora.h"
#include "game/level/TextureSheet_tovik.h"
#include "game/level/TovikTypeController.h"
#include "game/platform/AndroidUtility.h"
#include "game/xmas/XmasController.h"
#include "runtime/engine/AnimationRegistry.h"
#include "runtime/engine/Node.h"
#include "tests/support/EngineFixture.h"

// The animations and the three sheets they were built from.
inline void deleteSheetsAndAnimations() {
        // Goes from user to source: the animations and their generators are deleted before the
        // sheets.
        delete AnimationController::existing();
        delete AnimationGenerator_tovik::existing();
        delete AnimationGenerator_pelinora::existing();
        delete AnimationGenerator_obstacles::existing();
        delete TextureSheet_tovik::existing();
        delete TextureSheet_obstacles::existing();
        delete TextureSheet_pelinora::existing();
}

// The three sheets loaded from the generated atlases into one parent node, as a load does.
class SheetTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = new eng::Node();
    }
    void TearDown() override {
        deleteSheetsAndAnimations();
        delete XmasController::existing();
        delete SeasonController::existing();
        delete TovikTypeController::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete Globals::I();
        // Balances the new in SetUp, once the sheets attached to the node have been deleted.
        root->release();
        eng::AnimationRegistry::get()->purge();
        EngineFixture::TearDown();
    }
    void loadAll() {
        TextureSheet_tovik::I()->createAndAttachSheet(root);
        // The obstacles sheet is attached once per layer, 0 to 3, so loadAll makes six attach
        // calls in total, all with the same root.
        for (int layer = 0; layer < 4; ++layer)
            TextureSheet_obstacles::I()->createAndAttachSheet(static_cast<TextureSheet_obstacles::SPRITE_SHEETS>(layer),
                                                              root);
        TextureSheet_pelinora::I()->createAndAttachSheet(root);
    }
    eng::Node* root = nullptr;
};
