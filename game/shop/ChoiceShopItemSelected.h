#pragma once
#include <vector>

#include "game/shop/ShopDef.h"

// A choice among bought items, of which one is always chosen: the first choice of one not owned buys it,
// every choice commits it. The character and the theme selections differ only in their table.
class ChoiceShopItemSelected {
public:
    struct Table {
        const char* prefix;
        const char* requestName;
        const char* lookupName;
        // The item of each value, from value 0.
        std::vector<ShopDef::SHOP_ITEM_TYPE> items;
    };

    // Value 0 is always available.
    bool isAvailable(int value) const;
    bool isSelected(ShopDef::SHOP_ITEM_TYPE item) const { return item == shopType(stateCode); }
    int getStateCode() const { return stateCode; }

protected:
    ChoiceShopItemSelected(const Table& table, int stateCode) : table(table), stateCode(stateCode) {}
    virtual ~ChoiceShopItemSelected() = default;

    // The item's value, or -1 with a warning.
    int valueOf(ShopDef::SHOP_ITEM_TYPE item) const;
    // NONE with a warning for a value outside the table.
    ShopDef::SHOP_ITEM_TYPE shopType(int value) const;
    // Pays for a value not owned yet, then commits it; a short balance shows the price and changes nothing.
    void request(int value);
    virtual void commit(int value) = 0;

    const Table& table;
    int stateCode;
};
