#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// Shop purchases made in the menus wait here until the run is active again.
class PostActiveMenuEvaluation : public Singleton<PostActiveMenuEvaluation> {
public:
    void ntf_shop_item_bought(ShopDef::SHOP_ITEM_TYPE item) {
        pending.push_back(item);
        evaluate = 1;
    }
    // At an active frame: the waiting purchases reach the missions, oldest first, once.
    void update();
    const std::vector<ShopDef::SHOP_ITEM_TYPE>& getPendingItems() const { return pending; }

private:
    std::vector<ShopDef::SHOP_ITEM_TYPE> pending;
    int evaluate = 0;
};
