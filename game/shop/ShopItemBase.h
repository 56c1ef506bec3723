#pragma once
#include <memory>
#include <string>

#include "game/shop/ShopDef.h"
#include "game/shop/ShopItemInfo.h"

// One catalogue item; its level is the inventory's count of its type.
class ShopItemBase {
public:
    ShopItemBase(const std::string& icon, const std::string& title, std::unique_ptr<ShopItemInfo> info,
                 ShopDef::SHOP_ITEM_TYPE type, ShopDef::SHOP_ITEM_BASE_TYPE section);

    // Levels outside 0..4 are clamped to the nearest one.
    int getPrice(int level) const;
    std::string getText1(int level) const;
    std::string getText2(int level) const;
    // Only the continue item's level-0 price changes after setup: it follows the live continue price.
    void setPrice(int level, int price);

    const std::string& getIcon() const { return icon; }
    const std::string& getTitle() const { return title; }
    ShopDef::SHOP_ITEM_TYPE getType() const { return type; }
    ShopDef::SHOP_ITEM_BASE_TYPE getSection() const { return section; }

    static int safetyAjust(int level);

private:
    bool hasInfo(const char* operation) const;

    std::string icon;
    std::string title;
    std::unique_ptr<ShopItemInfo> info;
    ShopDef::SHOP_ITEM_TYPE type;
    ShopDef::SHOP_ITEM_BASE_TYPE section;
};
