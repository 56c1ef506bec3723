#include "game/missions/PostActiveMenuEvaluation.h"

#include <utility>

#include "game/missions/InfoCollector.h"

void PostActiveMenuEvaluation::update() {
    if (evaluate != 1) return;
    // Taken out first, so that a purchase reported while these count waits for the next frame.
    const std::vector<ShopDef::SHOP_ITEM_TYPE> items = std::move(pending);
    pending.clear();
    evaluate = 0;
    for (ShopDef::SHOP_ITEM_TYPE item : items) InfoCollector::I()->ntf_bought_shop_item(item);
}
