/*
 * Sells a wallpaper as an item that can be bought once. A request is refused if the inventory
 * already counts it, then paid for unless it is free, recorded as owned, and only then is the
 * picture saved. The picture's file name is built from the wallpaper type and the kind of device.
 */
#include "game/shop/WallPaper.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/shop/Inventory.h"
#include "game/shop/Shop.h"
#include "game/shop/StarPayment.h"

bool WallPaper::request_buy_wallpaper(ShopDef::SHOP_ITEM_TYPE type, bool free) {
    const std::string fileName = getFileName(type);
    Inventory* inventory = Inventory::I();
    // Any earlier upgrade counts as owned, so a repeated request neither charges nor saves the
    // picture again.
    if (inventory->get_num_times_item_upgraded(type) != 0) return false;
    const ShopItemBase* item = Shop::I()->getShopItem(type);
    if (!item) {
        UtilityController::I()->writeWarning("WallPaper::::", "request_buy_wallpaper", "item == NULL");
        return false;
    }
    // A free request skips the payment call altogether; a refused payment leaves before ownership
    // is recorded.
    if (!free && !StarPayment::pay(item->getPrice(0))) return false;
    inventory->ntf_shop_item_upgraded(type);
    services.SavePngFileToPhotoRoll(fileName);
    return true;
}

std::string WallPaper::getFileName(ShopDef::SHOP_ITEM_TYPE type) const {
    std::string name = "NOT SET";
    switch (type) {
    case ShopDef::WALLPAPER_PELINORA: name = "wallpaper_pelinora"; break;
    case ShopDef::WALLPAPER_DAROR: name = "wallpaper_daror"; break;
    case ShopDef::WALLPAPER_ROCKET: name = "wallpaper_rocket"; break;
    case ShopDef::WALLPAPER_TOVIK: name = "wallpaper_tovik"; break;
    default: UtilityController::I()->writeWarning("WallPaper::", "request_buy_wallpaper", "TYPE WAS NOT RECOGNIZED");
    }
    const Globals* globals = Globals::I();
    // The iPad test comes first and only one suffix is added: WALLPAPER_ROCKET gives
    // "wallpaper_rocket_ipad.jpg" on an iPad.
    if (globals->getIsIpad()) name += "_ipad";
    else if (globals->getIsIphone5()) name += "_iphone5";
    return name + ".jpg";
}
