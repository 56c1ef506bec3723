/*
 * Checks the shop's catalogue: which items exist, their order in each section, their prices, texts
 * and names. ShopDef::setup() creates the items and files them in Shop, which is empty until then,
 * so tests that read items call setUpCatalogue() first. Type numbers run from 0 to 22, but 16 has
 * only a name and 19 has neither name nor item, which leaves 21 items. A level is the number of
 * upgrades already owned, and the price at a level is the cost of the next one.
 */
#include "game/shop/ShopDef.h"

#include <map>
#include <set>

#include "game/shop/Shop.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Type = ShopDef::SHOP_ITEM_TYPE;

// Keeps the order of the items, so comparing the result checks a section's order as well as its
// contents. The items must not be null.
std::vector<int> typesOf(const std::vector<ShopItemBase*>& items) {
    std::vector<int> types;
    for (const ShopItemBase* item : items) types.push_back(item->getType());
    return types;
}

class ShopDefTest : public ShopFixture {
protected:
    Shop* setUpCatalogue() {
        ShopDef::I()->setup();
        return Shop::I();
    }

    // Of the 23 numbers, 16 and 19 have no item, which leaves 21. An item that is missing against
    // expectation comes back as a null entry.
    std::vector<ShopItemBase*> allItems() {
        std::vector<ShopItemBase*> items;
        for (int type = 0; type <= 22; ++type)
            if (type != 16 && type != 19) items.push_back(Shop::I()->getShopItem(static_cast<Type>(type)));
        return items;
    }
};

TEST_F(ShopDefTest, SetupBuildsEveryItemOnceInItsSection) {
    LogCapture log;
    Shop* shop = setUpCatalogue();
    // Every text key is in the table: the only warning is the one for the undefined item 16.
    ASSERT_EQ(log.lines().size(), 4u);
    // One warning takes four log lines, and the third of them holds its text.
    EXPECT_EQ(log.texts()[2], "ShopDef::createShopItem powerup type not recognized : 16");

    EXPECT_EQ(shop->getNumShopItems(), 21);
    // What one section should hold. The types are in display order, which need not be numeric: the
    // power-ups begin with 17 and 18.
    struct Section {
        int count;
        // A pointer to the section's own getter, so one loop can read all six sections by index.
        ShopItemBase* (Shop::*get)(int) const;
        ShopDef::SHOP_ITEM_BASE_TYPE section;
        std::vector<int> types;
    };
    const Section sections[] = {
        {shop->getNumShopItems_powerup(), &Shop::getShopItem_powerup, ShopDef::POWERUP, {17, 18, 0, 1, 2, 3}},
        {shop->getNumShopItems_ability(), &Shop::getShopItem_ability, ShopDef::ABILITY, {4, 5, 6}},
        {shop->getNumShopItems_utility(), &Shop::getShopItem_utility, ShopDef::UTILITY, {20, 21, 22}},
        {shop->getNumShopItems_seasonTheme(), &Shop::getShopItem_seasonTheme, ShopDef::SEASONTHEME, {7, 8, 9}},
        {shop->getNumShopItems_tovikType(), &Shop::getShopItem_tovikType, ShopDef::TOVIKTYPE, {10, 11}},
        {shop->getNumShopItems_wallPapers(), &Shop::getShopItem_wallPapers, ShopDef::WALLPAPER, {12, 13, 14, 15}},
    };
    // A multiset keeps repeats. Its 21 entries give the total over the sections, and the 21 left
    // once it is reduced to a set show that no item was filed twice.
    std::multiset<int> seen;
    for (const Section& s : sections) {
        std::vector<ShopItemBase*> items;
        for (int i = 0; i < s.count; ++i) items.push_back((shop->*s.get)(i));
        EXPECT_EQ(typesOf(items), s.types);
        for (const ShopItemBase* item : items) {
            EXPECT_EQ(item->getSection(), s.section) << item->getType();
            // Looking an item up by its type must return the same object as its place in the
            // section, not an equal copy.
            EXPECT_EQ(shop->getShopItem(item->getType()), item);
            seen.insert(item->getType());
        }
    }
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 21u) << "every number once";

    // With the log emptied, its staying empty shows that a second setup() does not even try item
    // 16 again, let alone add items.
    log.clear();
    ShopDef::I()->setup();
    EXPECT_EQ(shop->getNumShopItems(), 21);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ShopDefTest, PricesFollowTheLevelsOfEachSection) {
    setUpCatalogue();
    // The one price of every item that is not a power-up, by type.
    const std::map<int, int> singlePrice = {{4, 10000},  {5, 10000},  {6, 10000},  {7, 0},      {8, 25000},
                                            {9, 50000},  {10, 0},     {11, 10000}, {12, 25000}, {13, 25000},
                                            {14, 25000}, {15, 25000}, {20, 800},   {21, 1600},  {22, 800}};
    for (const ShopItemBase* item : allItems()) {
        // Stops here at a missing item, before the pointer is used.
        ASSERT_NE(item, nullptr);
        const int type = item->getType();
        if (item->getSection() == ShopDef::POWERUP) {
            // The four purchasable steps, levels 0 to 3, get dearer each time; level 4 is the last
            // and has nothing more to buy, hence its price of 0.
            for (int level = 1; level < 4; ++level) EXPECT_GT(item->getPrice(level), item->getPrice(level - 1)) << type;
            EXPECT_EQ(item->getPrice(0), 250) << type;
            EXPECT_EQ(item->getPrice(4), 0) << type;
        } else {
            // at() throws for a type missing from the table, so a new item outside the power-ups
            // cannot slip past unpriced. These items are bought once, so every later level costs
            // 0.
            EXPECT_EQ(item->getPrice(0), singlePrice.at(type)) << type;
            for (int level = 1; level < 5; ++level) EXPECT_EQ(item->getPrice(level), 0) << type;
        }
    }
    // The two things a player owns from the start are free.
    EXPECT_EQ(Shop::I()->getShopItem(ShopDef::SEASONTHEME_SUMMER)->getPrice(0), 0);
    EXPECT_EQ(Shop::I()->getShopItem(ShopDef::TOVIKTYPE_TOVIK)->getPrice(0), 0);
    EXPECT_EQ(Shop::I()->getShopItem(ShopDef::UTILITY_HEADSTART_MEGA)->getPrice(0),
              2 * Shop::I()->getShopItem(ShopDef::UTILITY_HEADSTART)->getPrice(0));

    const ShopItemBase* rocket = Shop::I()->getShopItem(ShopDef::POWERUP_ROCKET);
    // Levels outside 0 to 4 are moved to the nearer end and do not read past the table: 7 gives
    // the 0 of level 4, and -1 the 250 of level 0.
    EXPECT_EQ(rocket->getPrice(7), 0) << "clamped to level 4";
    EXPECT_EQ(rocket->getPrice(-1), 250) << "clamped to level 0";
    EXPECT_EQ(rocket->getText1(9), rocket->getText1(4));
}

TEST_F(ShopDefTest, TextsComeFromTheTable) {
    setUpCatalogue();
    // Collects the distinct pictures; 21 at the end means that no two items share one.
    std::set<std::string> icons;
    for (const ShopItemBase* item : allItems()) {
        const int type = item->getType();
        EXPECT_FALSE(item->getTitle().empty()) << type;
        icons.insert(item->getIcon());
        // A power-up has a text for each of its five levels, the other items one for before and
        // one for after the purchase. The remaining levels stay empty.
        const int levelsWithText = item->getSection() == ShopDef::POWERUP ? 5 : 2;
        for (int level = 0; level < 5; ++level) {
            EXPECT_EQ(item->getText1(level).empty(), level >= levelsWithText) << type << " level " << level;
            // Types 8 and 9 hold a single space as their second line at level 0, which is not the
            // same as empty.
            const bool blank = level == 0 && (type == 8 || type == 9);
            EXPECT_EQ(item->getText2(level), blank ? " " : "") << type << " level " << level;
        }
    }
    EXPECT_EQ(icons.size(), 21u);

    const ShopItemBase* boxer = Shop::I()->getShopItem(ShopDef::POWERUP_DESTRUCTIVE);
    EXPECT_EQ(boxer->getTitle(), "Boxer");
    // A text may repeat between levels, so differing texts cannot be assumed.
    EXPECT_EQ(boxer->getText1(3), boxer->getText1(1));
    const ShopItemBase* fall = Shop::I()->getShopItem(ShopDef::SEASONTHEME_AUTOMN);
    // The leading space is part of the text in the table and has to match.
    EXPECT_EQ(fall->getText1(0), " Soak up the beauty of autumn!");
    EXPECT_EQ(fall->getText1(1), fall->getText1(0));
    EXPECT_EQ(Shop::I()->getShopItem(ShopDef::WALLPAPER_TOVIK)->getText1(1), "Saved to Photos folder.");
}

TEST_F(ShopDefTest, TypeNames) {
    ShopDef* def = ShopDef::I();
    const std::pair<Type, const char*> named[] = {{ShopDef::POWERUP_ROCKET, "POWERUP_ROCKET"},
                                                  {ShopDef::SEASONTHEME_AUTOMN, "SEASONTHEME_AUTOMN"},
                                                  {ShopDef::WALLPAPER_XMAS, "WALLPAPER_XMAS"},
                                                  {ShopDef::POWERUP_SHRINK, "POWERUP_SHRINK"},
                                                  {ShopDef::UTILITY_CONTINUE, "UTILITY_CONTINUE"}};
    LogCapture log;
    for (const auto& [type, name] : named) EXPECT_EQ(def->getShopItemTypeAsString(type), name);
    std::set<std::string> names;
    for (int type = 0; type <= 22; ++type)
        if (type != 19) names.insert(def->getShopItemTypeAsString(static_cast<Type>(type)));
    EXPECT_EQ(names.size(), 22u);
    EXPECT_TRUE(log.lines().empty());

    // One number from the gap inside the range, two past its end and one below it.
    for (int unknown : {19, 23, 24, -1}) {
        // Emptied for each number, so the message found must belong to the current one.
        log.clear();
        EXPECT_EQ(def->getShopItemTypeAsString(static_cast<Type>(unknown)), "not set");
        EXPECT_TRUE(log.contains("ShopDef::getShopItemTypeAsString TYPE WAS NOT RECOGNIZED: " +
                                 std::to_string(unknown)));
    }
}

TEST_F(ShopDefTest, UndefinedItemsAreNotCreated) {
    // 16 is refused here although it has a name: having a name does not make a type an item.
    for (int unknown : {16, 19, 24}) {
        LogCapture log;
        ShopDef::I()->createShopItem(static_cast<Type>(unknown));
        EXPECT_TRUE(log.contains("ShopDef::createShopItem powerup type not recognized : " + std::to_string(unknown)));
    }
    // setup() was not called, so an item in the shop could only come from one of the refused
    // calls.
    EXPECT_EQ(Shop::I()->getNumShopItems(), 0);
}

} // namespace
