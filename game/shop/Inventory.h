#pragma once
#include <map>
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// What the player owns: the purchase or upgrade count of every shop item type 0 to 18.
class Inventory : public Singleton<Inventory> {
public:
    Inventory();

    // The first call creates a count of 0 for every type 0 to 18; later calls do nothing.
    void initialize();
    void loadPersistData();
    std::string getPersistKey(ShopDef::SHOP_ITEM_TYPE type);
    // 0 for a type without a count (the utilities).
    int get_num_times_item_upgraded(ShopDef::SHOP_ITEM_TYPE type) const;

private:
    Divoduviv store;
    bool countsCreated = false;
    std::map<ShopDef::SHOP_ITEM_TYPE, int> counts;
};
