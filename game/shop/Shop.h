#pragma once
#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/shop/ShopItemBase.h"

// The catalogue's item lists: one per section and all items in creation order.
class Shop : public Singleton<Shop> {
public:
    Shop() = default;
    // The items go, so the definitions may fill a later catalogue again.
    ~Shop();

    void addShopItem_powerup(ShopItemBase* item) { add(ShopDef::POWERUP, item); }
    void addShopItem_ability(ShopItemBase* item) { add(ShopDef::ABILITY, item); }
    void addShopItem_utility(ShopItemBase* item) { add(ShopDef::UTILITY, item); }
    void addShopItem_seasonTheme(ShopItemBase* item) { add(ShopDef::SEASONTHEME, item); }
    void addShopItem_tovikType(ShopItemBase* item) { add(ShopDef::TOVIKTYPE, item); }
    void addShopItem_wallPapers(ShopItemBase* item) { add(ShopDef::WALLPAPER, item); }
    // Takes ownership and appends to the item's own section; an unknown section warns and drops the item.
    void add(ShopDef::SHOP_ITEM_BASE_TYPE section, ShopItemBase* item);

    int getNumShopItems_powerup() const { return count(ShopDef::POWERUP); }
    int getNumShopItems_ability() const { return count(ShopDef::ABILITY); }
    int getNumShopItems_utility() const { return count(ShopDef::UTILITY); }
    int getNumShopItems_seasonTheme() const { return count(ShopDef::SEASONTHEME); }
    int getNumShopItems_tovikType() const { return count(ShopDef::TOVIKTYPE); }
    int getNumShopItems_wallPapers() const { return count(ShopDef::WALLPAPER); }
    int getNumShopItems() const { return static_cast<int>(allItems.size()); }

    // An index outside the list warns and gives null.
    ShopItemBase* getShopItem_powerup(int idx) const { return get(ShopDef::POWERUP, idx, "getShopItem_powerup"); }
    ShopItemBase* getShopItem_ability(int idx) const { return get(ShopDef::ABILITY, idx, "getShopItem_ability"); }
    ShopItemBase* getShopItem_utility(int idx) const { return get(ShopDef::UTILITY, idx, "getShopItem_utility"); }
    ShopItemBase* getShopItem_seasonTheme(int idx) const {
        return get(ShopDef::SEASONTHEME, idx, "getShopItem_seasonTheme");
    }
    ShopItemBase* getShopItem_tovikType(int idx) const { return get(ShopDef::TOVIKTYPE, idx, "getShopItem_tovikType"); }
    ShopItemBase* getShopItem_wallPapers(int idx) const {
        return get(ShopDef::WALLPAPER, idx, "getShopItem_wallPapers");
    }

    // The first item of the type; none warns and gives null.
    ShopItemBase* getShopItem(ShopDef::SHOP_ITEM_TYPE type) const;
    // Puts the power-ups in their shop order.
    void doneCreatingShopItems();
    // Items whose price at their current level is above 0 and at most the stars, each compared alone.
    int getNumShopItemsAffortable(int stars) const;

private:
    static constexpr int kNumSections = 6;

    bool isSection(ShopDef::SHOP_ITEM_BASE_TYPE section, const char* operation) const;
    // An unknown section warns and counts 0.
    int count(ShopDef::SHOP_ITEM_BASE_TYPE section) const;
    ShopItemBase* get(ShopDef::SHOP_ITEM_BASE_TYPE section, int idx, const char* operation) const;

    std::vector<ShopItemBase*> sections[kNumSections];
    std::vector<std::unique_ptr<ShopItemBase>> allItems;
};
