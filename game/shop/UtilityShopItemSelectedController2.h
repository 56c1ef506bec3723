#pragma once
#include <map>

#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

struct UTILITYSELECTION {
    enum TYPE : int { NONE = 0, CONTINUE = 1, HEADSTART = 2, HEADSTART_MEGA = 3 };
};

// The pre-run utilities chosen for the next run: head start, mega head start, continue. At most one is
// selected; selecting pays for it, deselecting refunds it, and the run that starts with it consumes it.
class UtilityShopItemSelectedController2 : public Singleton<UtilityShopItemSelectedController2> {
public:
    UtilityShopItemSelectedController2() { initialize(); }

    void initialize();
    // Any item but the three utilities warns and answers false.
    bool isSelected(ShopDef::SHOP_ITEM_TYPE item) const;
    // Selects or deselects the item; the others are refunded only once the item was selected.
    void ntf_toggle(ShopDef::SHOP_ITEM_TYPE item);
    UTILITYSELECTION::TYPE getStateCode() const { return code; }
    // The run used the selection: nothing is refunded.
    void reset();
    void deselect_continue_and_headstart();
    void writeDbg() const;

private:
    // The item's flag, or null with a warning.
    bool* flag(ShopDef::SHOP_ITEM_TYPE item, const char* operation);
    bool select(ShopDef::SHOP_ITEM_TYPE item);
    bool deselect(ShopDef::SHOP_ITEM_TYPE item);
    // The catalogue price, or the live continue price for the continue; -1 with a warning without an item.
    int priceOf(ShopDef::SHOP_ITEM_TYPE item, const char* operation) const;
    void updateCode();

    std::map<ShopDef::SHOP_ITEM_TYPE, bool> selected;
    UTILITYSELECTION::TYPE code = UTILITYSELECTION::NONE;
};
