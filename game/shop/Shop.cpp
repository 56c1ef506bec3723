/*
 * Stores the shop items twice: allItems owns them in creation order, and the section lists point
 * to the same objects. Section and index checks run through isSection() and count(), so a bad
 * request ends in a warning and an empty result.
 */
#include "game/shop/Shop.h"

#include "game/core/UtilityController.h"
#include "game/shop/Inventory.h"

Shop::~Shop() {
    // Uses existing() with a null check, as the definitions may already be gone.
    if (ShopDef* def = ShopDef::existing()) def->ntf_catalogue_deleted();
}

bool Shop::isSection(ShopDef::SHOP_ITEM_BASE_TYPE section, const char* operation) const {
    const int index = section;
    if (index >= 0 && index < kNumSections) return true;
    UtilityController::I()->writeWarning("Shop::", operation, "section is wrong");
    return false;
}

void Shop::add(ShopDef::SHOP_ITEM_BASE_TYPE section, ShopItemBase* item) {
    if (!isSection(section, "add")) {
        delete item; // handed over, and listed nowhere
        return;
    }
    sections[section].push_back(item);
    // Only this list deletes the item; the section holds a plain pointer.
    allItems.emplace_back(item);
}

int Shop::count(ShopDef::SHOP_ITEM_BASE_TYPE section) const {
    return isSection(section, "count") ? static_cast<int>(sections[section].size()) : 0;
}

ShopItemBase* Shop::get(ShopDef::SHOP_ITEM_BASE_TYPE section, int idx, const char* operation) const {
    // count() gives 0 for an unknown section, so every index fails there too.
    if (idx < 0 || idx >= count(section)) {
        UtilityController::I()->writeWarning("Shop::", operation, "idx is wrong");
        return nullptr;
    }
    return sections[section][idx];
}

ShopItemBase* Shop::getShopItem(ShopDef::SHOP_ITEM_TYPE type) const {
    for (const auto& item : allItems)
        if (item->getType() == type) return item.get();
    UtilityController::I()->writeWarning("Shop::", "getShopItem", "DIT NOT FIND IT!");
    return nullptr;
}

void Shop::doneCreatingShopItems() {
    static const ShopDef::SHOP_ITEM_TYPE kOrder[] = {ShopDef::POWERUP_DESTRUCTIVE, ShopDef::POWERUP_SHRINK,
                                                     ShopDef::POWERUP_ROCKET,      ShopDef::POWERUP_MAGNET,
                                                     ShopDef::POWERUP_SUPERSTAR,   ShopDef::POWERUP_SHIELD};
    // Creation by type number puts destructive and shrink last; here they move to the front,
    // before the rocket. Only the section list changes, allItems keeps its order.
    std::vector<ShopItemBase*>& powerups = sections[ShopDef::POWERUP];
    std::vector<ShopItemBase*> ordered;
    for (ShopDef::SHOP_ITEM_TYPE type : kOrder)
        for (ShopItemBase* item : powerups)
            if (item->getType() == type) ordered.push_back(item);
    // A power-up missing from the order keeps the whole list in creation order.
    if (ordered.size() == powerups.size()) powerups.swap(ordered);
}

int Shop::getNumShopItemsAffortable(int stars) const {
    Inventory* inventory = Inventory::I();
    int affordable = 0;
    for (const auto& item : allItems) {
        // Utilities have no count, so they are judged at their level 0 price. A price of 0 marks
        // nothing to buy and is left out.
        const int price = item->getPrice(inventory->get_num_times_item_upgraded(item->getType()));
        if (price > 0 && price <= stars) ++affordable;
    }
    return affordable;
}
