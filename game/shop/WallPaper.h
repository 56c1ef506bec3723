#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/ShopDef.h"

// Buys a wallpaper once and hands its picture to the platform to be saved.
class WallPaper : public Singleton<WallPaper> {
public:
    // True when the wallpaper became owned by this call.
    bool request_buy_wallpaper(ShopDef::SHOP_ITEM_TYPE type, bool free);
    // "NOT SET.jpg" with a warning for a type that is no wallpaper.
    std::string getFileName(ShopDef::SHOP_ITEM_TYPE type) const;

private:
    GameServiceManager services;
};
