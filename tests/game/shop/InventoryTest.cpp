#include "game/shop/Inventory.h"

#include "game/core/Divoduviv.h"
#include "tests/game/shop/ShopFixture.h"

namespace {

class InventoryTest : public ShopFixture {};

TEST_F(InventoryTest, CountsAreReadFromTheStore) {
    Divoduviv stored;
    stored.setPrefix("Inventory");
    stored.Write("DIVODUVIV_INVENTORYSIT_4", 1);
    stored.Write("DIVODUVIV_INVENTORYSIT_18", 3);
    stored.Write("DIVODUVIV_INVENTORYSIT_22", 5); // utilities have no count

    Inventory* inventory = Inventory::I();
    EXPECT_EQ(inventory->getPersistKey(ShopDef::ABILITY_DOUBLE_JUMP), "DIVODUVIV_INVENTORYSIT_4");
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::ABILITY_DOUBLE_JUMP), 1);
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_SHRINK), 3);
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_MAGNET), 0);
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::UTILITY_CONTINUE), 0);

    stored.Write("DIVODUVIV_INVENTORYSIT_0", 2);
    inventory->initialize(); // a second call keeps the counts
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::ABILITY_DOUBLE_JUMP), 1);
    inventory->loadPersistData();
    EXPECT_EQ(inventory->get_num_times_item_upgraded(ShopDef::POWERUP_ROCKET), 2);
}

} // namespace
