/*
 * Exercises the shop catalogue: lookups, counting of affordable items, live prices, ordering of
 * the power-ups and rebuilding after deletion. Some tests let ShopDef::setup() fill the Shop with
 * its 21 items, others add hand-made items to a Shop that starts empty. Stored inventory values
 * are written before setup(), so that ownership and levels are in place when the items are
 * counted. The expected counts rest on the catalogue's prices and change with them.
 */
#include "game/shop/Shop.h"

#include <memory>

#include "game/core/Divoduviv.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Type and section are passed separately, so a test can put an ability among the power-ups or name
// a section that has no list. The result is a raw pointer that the tests hand to the Shop and do
// not delete themselves.
ShopItemBase* makeItem(ShopDef::SHOP_ITEM_TYPE type, ShopDef::SHOP_ITEM_BASE_TYPE section) {
    auto info = std::make_unique<ShopItemInfo>(ShopItemInfo::Prices{1, 2, 3, 4, 5}, ShopItemInfo::Lines{},
                                               ShopItemInfo::Lines{});
    return new ShopItemBase("icon", "title", std::move(info), type, section);
}

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, LookupsOutsideTheListsWarnAndGiveNull) {
    ShopDef::I()->setup();
    Shop* shop = Shop::I();
    struct Get {
        // A pointer to member lets one loop drive all six getters, each with its own list's size.
        ShopItemBase* (Shop::*get)(int) const;
        int count;
        const char* name;
    };
    const Get gets[] = {{&Shop::getShopItem_powerup, shop->getNumShopItems_powerup(), "getShopItem_powerup"},
                        {&Shop::getShopItem_ability, shop->getNumShopItems_ability(), "getShopItem_ability"},
                        {&Shop::getShopItem_utility, shop->getNumShopItems_utility(), "getShopItem_utility"},
                        {&Shop::getShopItem_seasonTheme, shop->getNumShopItems_seasonTheme(),
                         "getShopItem_seasonTheme"},
                        {&Shop::getShopItem_tovikType, shop->getNumShopItems_tovikType(), "getShopItem_tovikType"},
                        {&Shop::getShopItem_wallPapers, shop->getNumShopItems_wallPapers(), "getShopItem_wallPapers"}};
    for (const Get& g : gets) {
        // These are the nearest indices on either side of the valid range: for the six power-ups,
        // -1 and 6.
        for (int idx : {-1, g.count}) {
            LogCapture log;
            EXPECT_EQ((shop->*g.get)(idx), nullptr) << g.name << " " << idx;
            EXPECT_TRUE(log.contains(std::string("Shop::") + g.name + "idx is wrong")) << g.name;
        }
    }
    for (int missing : {16, 19}) {
        LogCapture log;
        EXPECT_EQ(shop->getShopItem(static_cast<ShopDef::SHOP_ITEM_TYPE>(missing)), nullptr);
        EXPECT_TRUE(log.contains("Shop::getShopItemDIT NOT FIND IT!"));
    }
}

TEST_F(ShopTest, AffordableCountComparesEachPriceAlone) {
    ShopDef::I()->setup();
    // The count steps from 0 at 249 stars to 6 at 250, so six items cost exactly 250 each.
    // Together they would cost 1500, yet 250 stars count all six, because each price is held
    // against the whole sum. Two more items cost between 800 and 1000.
    const std::pair<int, int> cases[] = {{1000, 8}, {799, 6}, {250, 6}, {249, 0}, {0, 0}, {-5, 0}};
    for (const auto& [stars, count] : cases) EXPECT_EQ(Shop::I()->getNumShopItemsAffortable(stars), count) << stars;
}

TEST_F(ShopTest, OwnedAndMaxedItemsAreNotCounted) {
    Divoduviv stored;
    stored.setPrefix("Inventory");
    stored.Write("DIVODUVIV_INVENTORYSIT_11", 1); // Daror owned
    stored.Write("DIVODUVIV_INVENTORYSIT_0", 4);  // rocket maxed
    stored.Write("DIVODUVIV_INVENTORYSIT_1", 9);  // past the last level: priced as level 4
    stored.Write("DIVODUVIV_INVENTORYSIT_2", 1);  // superstar's next step costs 1000
    ShopDef::I()->setup();
    // Fresh, 10000 stars buy the six power-ups, three abilities, three utilities and Daror.
    EXPECT_EQ(Shop::I()->getNumShopItemsAffortable(10000), 13 - 1 - 2);
    // One star short of the superstar's next step, so it drops out here although 10000 stars still
    // count it.
    EXPECT_EQ(Shop::I()->getNumShopItemsAffortable(999), 5);
}

TEST_F(ShopTest, TheContinuePriceFollowsTheLiveOne) {
    ShopDef::I()->setup();
    ShopItemBase* cont = Shop::I()->getShopItem(ShopDef::UTILITY_CONTINUE);
    // The price is changed on the listed item itself and the count follows without another
    // setup(): at 1600 the item is beyond 1000 stars, and 8 becomes 7.
    cont->setPrice(0, 1600);
    EXPECT_EQ(cont->getPrice(0), 1600);
    // The new price went to level 0 alone.
    EXPECT_EQ(cont->getPrice(1), 0);
    EXPECT_EQ(Shop::I()->getNumShopItemsAffortable(1000), 7);
    cont->setPrice(-3, 400); // clamped to level 0
    EXPECT_EQ(cont->getPrice(0), 400);
    // The six items at 250 and this one at 400 make 7; a price equal to the stars counts as
    // affordable.
    EXPECT_EQ(Shop::I()->getNumShopItemsAffortable(400), 7);
}

TEST_F(ShopTest, AnItemWithoutRecordWarnsAndGivesNeutralValues) {
    // The null record stands where the prices and texts would be, so each accessor has to manage
    // without it and log a warning under its own name.
    ShopItemBase item("icon", "title", nullptr, ShopDef::POWERUP_MAGNET, ShopDef::POWERUP);
    LogCapture log;
    EXPECT_EQ(item.getPrice(0), 0);
    EXPECT_EQ(item.getText1(0), "");
    EXPECT_EQ(item.getText2(0), "");
    item.setPrice(0, 5);
    for (const char* op : {"getPrice", "getText1", "getText2", "setPrice"})
        EXPECT_TRUE(log.contains(std::string("ShopItemBase::") + op + "ERROR1")) << op;
}

TEST_F(ShopTest, PowerupsAreReorderedOnlyWhenEveryOneHasItsPlace) {
    Shop* shop = Shop::I();
    shop->addShopItem_powerup(makeItem(ShopDef::POWERUP_SHIELD, ShopDef::POWERUP));
    shop->addShopItem_powerup(makeItem(ShopDef::POWERUP_SHRINK, ShopDef::POWERUP));
    shop->doneCreatingShopItems();
    // Added as shield then shrink, the pair is read back with shrink first:
    // doneCreatingShopItems() sorts by a fixed order, not by insertion.
    EXPECT_EQ(shop->getShopItem_powerup(0)->getType(), ShopDef::POWERUP_SHRINK);

    // An ability has no place in the power-up order, so its presence stops the sorting of the
    // whole list.
    shop->addShopItem_powerup(makeItem(ShopDef::ABILITY_SIDESTEP, ShopDef::ABILITY));
    shop->addShopItem_powerup(makeItem(ShopDef::POWERUP_DESTRUCTIVE, ShopDef::POWERUP));
    shop->doneCreatingShopItems();
    // This is the result of the first sort with the two later items appended as they were added.
    const ShopDef::SHOP_ITEM_TYPE kept[] = {ShopDef::POWERUP_SHRINK, ShopDef::POWERUP_SHIELD,
                                            ShopDef::ABILITY_SIDESTEP, ShopDef::POWERUP_DESTRUCTIVE};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shop->getShopItem_powerup(i)->getType(), kept[i]) << i;
    EXPECT_EQ(shop->getNumShopItems(), 4);
}

TEST_F(ShopTest, AnUnknownSectionWarnsAndListsNothing) {
    Shop* shop = Shop::I();
    for (int number : {6, 7}) {
        const auto section = static_cast<ShopDef::SHOP_ITEM_BASE_TYPE>(number);
        LogCapture log;
        shop->add(section, makeItem(ShopDef::POWERUP_ROCKET, section));
        EXPECT_TRUE(log.contains("Shop::addsection is wrong")) << number;
        EXPECT_EQ(shop->getNumShopItems(), 0) << number;
        // The item's first price is 1, so 1000 stars would count it if it had been listed.
        EXPECT_EQ(shop->getNumShopItemsAffortable(1000), 0) << number;
    }
}

// Tests and a restarted game delete the singletons; the catalogue must come back whole either way.
TEST_F(ShopTest, TheCatalogueIsBuiltAgainAfterEitherHalfIsDeleted) {
    enum Half { Definitions, Catalogue };
    for (Half half : {Definitions, Catalogue}) {
        ShopDef::I()->setup();
        ASSERT_EQ(Shop::I()->getNumShopItems(), 21);
        if (half == Definitions)
            delete ShopDef::existing();
        else
            delete Shop::existing();
        // With only the Shop deleted, ShopDef is still the old object, and its setup() must fill
        // the new Shop instead of taking the work as done.
        ShopDef::I()->setup();
        EXPECT_EQ(Shop::I()->getNumShopItems(), 21) << half;
        EXPECT_EQ(Shop::I()->getNumShopItems_powerup(), 6) << half;
        EXPECT_EQ(Shop::I()->getNumShopItems_wallPapers(), 4) << half;
        // This also clears the state for the next round, which has to start from a fresh
        // catalogue.
        delete ShopDef::existing();
        EXPECT_FALSE(Shop::exists()) << "the items go with their definitions";
    }
}

} // namespace
