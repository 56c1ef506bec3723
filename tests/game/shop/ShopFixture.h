#pragma once
#include <gtest/gtest.h>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "runtime/engine/Store.h"
#include "tests/support/TempDir.h"

// A fresh store and no catalogue, inventory or text table left from an earlier test.
class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(eng::Store::get()->open(dir.path())); }
    void TearDown() override {
        delete ShopDef::existing();
        delete Shop::existing();
        delete Inventory::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        delete eng::Store::get();
    }

    TempDir dir;
};
