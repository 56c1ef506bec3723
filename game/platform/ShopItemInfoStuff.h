#pragma once
#include <memory>
#include <string>

#include "game/shop/ShopItemInfo.h"

// What a server would deliver for one shop item; owns its per-level record.
class ShopItemInfoStuff {
public:
    ShopItemInfoStuff(const std::string& itemId, std::unique_ptr<ShopItemInfo> info)
        : itemId(itemId), info(std::move(info)) {}

    std::string itemId;
    std::unique_ptr<ShopItemInfo> info;
};
