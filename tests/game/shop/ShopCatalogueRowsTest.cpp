#include <string>

#include "game/shop/Shop.h"
#include "game/shop/ShopDef.h"
#include "game/shop/ShopItemBase.h"
#include "tests/game/shop/ShopFixture.h"
#include "tests/support/TableDigest.h"

namespace {

using ShopCatalogueRowsTest = ShopFixture;

// One line per item, by type: type|section|icon|title|prices of levels 0-4 joined by ","|
// text line 1 of levels 0-4|text line 2 of levels 0-4 (one field per level).
std::string catalogueDump() {
    std::string dump;
    for (int type = 0; type <= ShopDef::UTILITY_CONTINUE; ++type) {
        if (type == ShopDef::WALLPAPER_XMAS || type == 19) continue;
        const ShopItemBase* item = Shop::I()->getShopItem(static_cast<ShopDef::SHOP_ITEM_TYPE>(type));
        if (!item) return "no item " + std::to_string(type);
        dump += std::to_string(type) + "|" + std::to_string(item->getSection()) + "|" + item->getIcon() + "|" +
                item->getTitle() + "|";
        for (int level = 0; level < 5; ++level) dump += (level ? "," : "") + std::to_string(item->getPrice(level));
        for (int level = 0; level < 5; ++level) dump += "|" + dumpField(item->getText1(level));
        for (int level = 0; level < 5; ++level) dump += "|" + dumpField(item->getText2(level));
        dump += "\n";
    }
    return dump;
}

TEST_F(ShopCatalogueRowsTest, EveryItemIsTheCataloguesRow) {
    ShopDef::I()->setup();
    // Digest of the catalogue as written out apart from the code, its keys looked up in the text table.
    EXPECT_EQ(tableDigest(catalogueDump()), 0x39948aed8017564fu) << catalogueDump();
}

} // namespace
