#include "game/core/Persistence.h"

#include "tests/game/shop/ShopFixture.h"

namespace {

class PersistenceTest : public ShopFixture {
protected:
    void TearDown() override {
        delete Persistence::existing();
        ShopFixture::TearDown();
    }
};

TEST_F(PersistenceTest, TheSaveWritesTheWalletAndEveryInventoryCountOverWhatTheStoreHolds) {
    eng::Store* store = eng::Store::get();
    store->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", 1234);
    store->setInt("InventoryDIVODUVIV_INVENTORYSIT_2", 3);
    IngameValutaController::I();
    Inventory::I();
    // Values changed behind the owners' backs: the save puts back what they hold.
    store->setInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER", 1);
    for (int type = 0; type <= 18; ++type) store->setInt("InventoryDIVODUVIV_INVENTORYSIT_" + std::to_string(type), 99);

    Persistence::I()->request_save();
    EXPECT_EQ(storedInt("IngameValutaControllerDIVODUVIV_INGAMEVALUTACONTROLLER"), 1234);
    for (int type = 0; type <= 18; ++type) {
        // The default character and theme count one more at every launch.
        const int expected = type == 2 ? 3 : type == 7 || type == 10 ? 1 : 0;
        EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_" + std::to_string(type)), expected) << type;
    }
}

} // namespace
