#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"

// Defines the shop's items and fills the catalogue once.
class ShopDef : public Singleton<ShopDef> {
public:
    enum SHOP_ITEM_TYPE {
        POWERUP_ROCKET = 0,
        POWERUP_MAGNET = 1,
        POWERUP_SUPERSTAR = 2,
        POWERUP_SHIELD = 3,
        ABILITY_DOUBLE_JUMP = 4,
        ABILITY_DOUBLE_DIVE = 5,
        ABILITY_SIDESTEP = 6,
        SEASONTHEME_SUMMER = 7,
        SEASONTHEME_AUTOMN = 8,
        SEASONTHEME_WINTER = 9,
        TOVIKTYPE_TOVIK = 10,
        TOVIKTYPE_DAROR = 11,
        WALLPAPER_PELINORA = 12,
        WALLPAPER_DAROR = 13,
        WALLPAPER_ROCKET = 14,
        WALLPAPER_TOVIK = 15,
        WALLPAPER_XMAS = 16,
        POWERUP_DESTRUCTIVE = 17,
        POWERUP_SHRINK = 18,
        UTILITY_HEADSTART = 20,
        UTILITY_HEADSTART_MEGA = 21,
        UTILITY_CONTINUE = 22,
        NONE = 24,
    };
    enum SHOP_ITEM_BASE_TYPE { POWERUP = 0, ABILITY = 1, UTILITY = 2, SEASONTHEME = 3, TOVIKTYPE = 4, WALLPAPER = 5 };

    ShopDef() = default;
    // The catalogue it filled goes with it, so that a later set-up neither finds it nor doubles it.
    ~ShopDef();

    // The first call creates every defined item and orders the catalogue; later calls do nothing.
    void setup();
    // The catalogue's items are gone: the next set-up fills the catalogue again.
    void ntf_catalogue_deleted() { setupDone = false; }
    // A type without a definition warns and creates nothing.
    void createShopItem(SHOP_ITEM_TYPE type);
    // The enumerator's name; an unknown type warns and gives "not set".
    std::string getShopItemTypeAsString(SHOP_ITEM_TYPE type);

private:
    bool setupDone = false;
    GameServiceManager manager;
};
