/*
 * Keeps what the player owns in two ways: powerup counts live in a map that is loaded at
 * construction and saved item by item, while Christmas boosters, missions and achievements are
 * read from and written to the store at each call. A bought item goes through
 * ntf_shop_item_upgraded, which raises the count, tells the other controllers and saves. Both ways
 * share one store, so their keys must stay distinct.
 */
#include "game/shop/Inventory.h"

#include <climits>
#include <functional>

#include "game/core/UtilityController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/run/PowerupController.h"
#include "game/services/FlurryController.h"
#include "game/shop/SeasonthemesShopItemSelectedController.h"
#include "game/xmas/XmasBoosterController.h"

namespace {

const char* const kGotAllAchievementsKey = "XMAS_GOT_ALL_ACHIEVMENTS";

// Walks the enum values from the first to the last powerup, both included, so a type placed
// between them is counted and stored as well.
void forEachCountedType(const std::function<void(ShopDef::SHOP_ITEM_TYPE)>& action) {
    for (int n = ShopDef::POWERUP_ROCKET; n <= ShopDef::POWERUP_SHRINK; ++n)
        action(static_cast<ShopDef::SHOP_ITEM_TYPE>(n));
}

} // namespace

Inventory::Inventory() {
    store.setPrefix("Inventory");
    // The order matters: loading fills only entries that initialize() has created, and the two
    // upgrades below save what they touch, so they have to come after the stored counts are in.
    initialize();
    loadPersistData();
    ntf_shop_item_upgraded(ShopDef::TOVIKTYPE_TOVIK);
    ntf_shop_item_upgraded(ShopDef::SEASONTHEME_SUMMER);
}

void Inventory::initialize() {
    // A second run would set loaded counts back to zero.
    if (countsCreated) return;
    countsCreated = true;
    forEachCountedType([this](ShopDef::SHOP_ITEM_TYPE type) { counts[type] = 0; });
}

std::string Inventory::number(int n) { return UtilityController::I()->intToString(n, true); }

// The key contains the enum's number, so renumbering the types would attach saved counts to other
// items. The std::string in the middle is needed because two literals cannot be added.
std::string Inventory::getPersistKey(ShopDef::SHOP_ITEM_TYPE type) {
    return "DIVODUVIV_INVENTORY" + std::string("SIT_") + number(type);
}

void Inventory::loadPersistData() {
    forEachCountedType([this](ShopDef::SHOP_ITEM_TYPE type) {
        const auto count = counts.find(type);
        if (count == counts.end()) {
            UtilityController::I()->writeWarning("Inventory::", "loadPersistData", "ERROR");
            return;
        }
        count->second = store.ReadInt(getPersistKey(type), 0);
    });
}

// A type without a count is still announced to the other controllers and reported with level 0. A
// counted one stops at INT_MAX instead of overflowing.
void Inventory::ntf_shop_item_upgraded(ShopDef::SHOP_ITEM_TYPE type) {
    int level = 0;
    const auto count = counts.find(type);
    if (count != counts.end()) {
        if (count->second < INT_MAX) ++count->second;
        level = count->second;
    }
    PowerupController::I()->ntf_inventory_changed();
    PostActiveMenuEvaluation::I()->ntf_shop_item_bought(type);
    savePersistItem(type);
    FlurryController::I()->ntf_shop_item_bought(type, level);
}

int Inventory::get_num_times_item_upgraded(ShopDef::SHOP_ITEM_TYPE type) const {
    const auto count = counts.find(type);
    return count == counts.end() ? 0 : count->second;
}

void Inventory::savePersistItem(ShopDef::SHOP_ITEM_TYPE type) {
    const auto count = counts.find(type);
    if (count == counts.end()) {
        UtilityController::I()->writeWarning("Inventory::", "savePersistItem", "ERROR");
        return;
    }
    store.Write(getPersistKey(type), count->second);
}

void Inventory::savePersist() {
    forEachCountedType([this](ShopDef::SHOP_ITEM_TYPE type) { savePersistItem(type); });
}

void Inventory::set_GotPresentAutomn() {
    GotPresentAutomn(true);
    SeasonthemesShopItemSelectedController::I()->ntf_toggle(ShopDef::SEASONTHEME_AUTOMN);
}

void Inventory::set_GotPresentWinter() {
    GotPresentWinter(true);
    SeasonthemesShopItemSelectedController::I()->ntf_toggle(ShopDef::SEASONTHEME_WINTER);
}

// The pieces join with a double underscore, as in BOOSTER_ITEM__DAY_. Saved stock is found by this
// exact text, so tidying it would lose that stock.
std::string Inventory::boosterKey(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    return "BOOSTER_ITEM_" + std::string("_DAY_") + number(day) + "_SLOT_" + number(slot);
}

std::string Inventory::missionKey(XMAS_DAY::type day) { return "MISSION_ITEM_" + std::string("_DAY_") + number(day); }

// Until a stock has been written, the day's default for the slot is the answer.
int Inventory::booster_get_number(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    return store.ReadInt(boosterKey(day, slot), XmasBoosterController::I()->get_default_number_booster(day, slot));
}

// Starts from the default if nothing is stored: with a default of 2, the first gain writes 3, and
// the stored number counts from then on.
void Inventory::booster_ntf_got_one(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    const int stock = booster_get_number(day, slot);
    store.Write(boosterKey(day, slot), stock < INT_MAX ? stock + 1 : stock);
}

// Using the last one stores 0, so the default does not come back. An empty stock is refused with a
// warning and nothing is written.
void Inventory::booster_ntf_use_one(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot) {
    const int stock = booster_get_number(day, slot);
    if (stock <= 0) {
        UtilityController::I()->writeWarning("Inventory::", "booster_ntf_use_one", "stock <= 0");
        return;
    }
    store.Write(boosterKey(day, slot), stock - 1);
}

// Replaces the stored count and does not add to it, so the caller passes the total.
void Inventory::set_xmas_num_mission_accomplished(XMAS_DAY::type day, int count) {
    store.Write(missionKey(day), count);
}

int Inventory::get_xmas_num_mission_accomplished(XMAS_DAY::type day) { return store.ReadInt(missionKey(day), 0); }

// The name itself is the key, so it must not equal another key of this store, such as
// kGotAllAchievementsKey.
void Inventory::set_xmas_achievment_unlocked(const std::string& name) { store.Write(name, true); }

bool Inventory::get_xmas_achievment_unlocked(const std::string& name) { return store.ReadBool(name, false); }

void Inventory::xmas_setGotAllAchievements() { store.Write(kGotAllAchievementsKey, true); }

bool Inventory::xmas_getGotAllAchievements() { return store.ReadBool(kGotAllAchievementsKey, false); }
