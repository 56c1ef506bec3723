/*
 * Turns a table of item definitions into the shop's catalogue. setup() walks the type numbers and
 * createShopItem() looks each one up, builds its text keys, fetches the localized texts and hands
 * the finished item to Shop, which owns it from then on. Once the loop is done, Shop sorts its
 * power-ups. The setupDone flag links the two lifetimes: it is cleared when the catalogue is
 * deleted, so the next setup() fills a new one.
 */
#include "game/shop/ShopDef.h"

#include <memory>

#include "game/core/UtilityController.h"
#include "game/shop/Shop.h"
#include "game/shop/ShopItemBase.h"
#include "game/shop/ShopItemInfo.h"

namespace {

using S = ShopDef;

// How an item's first text lines come from its title key.
enum LineKeys {
    UPGRADES,   // a key per level: _UPGRADE0 to _UPGRADE4
    TWO_LEVELS, // _UPGRADE0 and _UPGRADE1, then empty
    SHARED,     // _UPGRADE alone, for levels 0 and 1
};

// One row per item. Row order does not matter, since rows are found by type and created in the
// order of the type numbers.
struct ItemDef {
    ShopDef::SHOP_ITEM_TYPE type;
    ShopDef::SHOP_ITEM_BASE_TYPE section;
    const char* name; // the title key is "TXT__MENU_USESTARS_POWERUP_" + name + "_TITLE"
    LineKeys lines;
    bool blankLine2; // a single blank as the level-0 second line
    const char* icon;
    ShopItemInfo::Prices prices; // levels not given are 0
};

// Indexed by the upgrades already bought: the first costs 250, the fourth 10000, 16250 in all. The
// closing 0 keeps a finished power-up out of the affordable count.
const ShopItemInfo::Prices kPowerupPrices = {250, 1000, 5000, 10000, 0};

const ItemDef kItems[] = {
    {S::POWERUP_ROCKET, S::POWERUP, "ROCKET", UPGRADES, false, "shop menu/item_pic_rocket", kPowerupPrices},
    {S::POWERUP_MAGNET, S::POWERUP, "MAGNET", UPGRADES, false, "shop menu/item_pic_magnet", kPowerupPrices},
    {S::POWERUP_SUPERSTAR, S::POWERUP, "SUPERSTAR", UPGRADES, false, "shop menu/item_pic_superstar", kPowerupPrices},
    {S::POWERUP_SHIELD, S::POWERUP, "SHIELD", UPGRADES, false, "shop menu/item_pic_shield", kPowerupPrices},
    {S::ABILITY_DOUBLE_JUMP, S::ABILITY, "DOUBLEJUMP", TWO_LEVELS, false, "shop menu/item_pic_doublejump", {10000}},
    {S::ABILITY_DOUBLE_DIVE, S::ABILITY, "DOUBLEDIVE", TWO_LEVELS, false, "shop menu/item_pic_doubledive", {10000}},
    {S::ABILITY_SIDESTEP, S::ABILITY, "SIDESTEP", TWO_LEVELS, false, "shop menu/item_pic_strafe", {10000}},
    {S::SEASONTHEME_SUMMER, S::SEASONTHEME, "SEASON_SUMMER", SHARED, false, "shop menu/theme_slots_summer", {0}},
    {S::SEASONTHEME_AUTOMN, S::SEASONTHEME, "SEASON_FALL", SHARED, true, "shop menu/theme_slots_fall", {25000}},
    {S::SEASONTHEME_WINTER, S::SEASONTHEME, "SEASON_WINTER", SHARED, true, "shop menu/theme_slots_winter", {50000}},
    {S::TOVIKTYPE_TOVIK, S::TOVIKTYPE, "TOVIK", SHARED, false, "tovikCharacter/character_select_tovik", {0}},
    {S::TOVIKTYPE_DAROR, S::TOVIKTYPE, "DAROR", SHARED, false, "tovikCharacter/character_select_pingy", {10000}},
    {S::WALLPAPER_PELINORA, S::WALLPAPER, "WALLPAPER1", TWO_LEVELS, false, "shop menu/wallpaper_pelinora_btn", {25000}},
    {S::WALLPAPER_DAROR, S::WALLPAPER, "WALLPAPER2", TWO_LEVELS, false, "shop menu/wallpaper_daror_btn", {25000}},
    {S::WALLPAPER_ROCKET, S::WALLPAPER, "WALLPAPER3", TWO_LEVELS, false, "shop menu/wallpaper_rocket_btn", {25000}},
    {S::WALLPAPER_TOVIK, S::WALLPAPER, "WALLPAPER4", TWO_LEVELS, false, "shop menu/wallpaper_tovik_btn", {25000}},
    {S::POWERUP_DESTRUCTIVE, S::POWERUP, "DESTRUCTIVE", UPGRADES, false, "shop menu/item_pic_destructive",
     kPowerupPrices},
    {S::POWERUP_SHRINK, S::POWERUP, "SHRINK", UPGRADES, false, "shop menu/item_pic_shrink", kPowerupPrices},
    {S::UTILITY_HEADSTART, S::UTILITY, "HEADSTART", TWO_LEVELS, false, "shop menu/item_pic_headstart", {800}},
    {S::UTILITY_HEADSTART_MEGA, S::UTILITY, "MEGAHEADSTART", TWO_LEVELS, false, "shop menu/item_pic_mega_headstart",
     {1600}},
    {S::UTILITY_CONTINUE, S::UTILITY, "CONTINUE", TWO_LEVELS, false, "shop menu/item_pic_continue", {800}},
};

// By number; 19 has no item.
const char* const kTypeNames[] = {
    "POWERUP_ROCKET",      "POWERUP_MAGNET",      "POWERUP_SUPERSTAR",  "POWERUP_SHIELD",
    "ABILITY_DOUBLE_JUMP", "ABILITY_DOUBLE_DIVE", "ABILITY_SIDESTEP",   "SEASONTHEME_SUMMER",
    "SEASONTHEME_AUTOMN",  "SEASONTHEME_WINTER",  "TOVIKTYPE_TOVIK",    "TOVIKTYPE_DAROR",
    "WALLPAPER_PELINORA",  "WALLPAPER_DAROR",     "WALLPAPER_ROCKET",   "WALLPAPER_TOVIK",
    "WALLPAPER_XMAS",      "POWERUP_DESTRUCTIVE", "POWERUP_SHRINK",     nullptr,
    "UTILITY_HEADSTART",   "UTILITY_HEADSTART_MEGA", "UTILITY_CONTINUE",
};

const ItemDef* findItem(ShopDef::SHOP_ITEM_TYPE type) {
    for (const ItemDef& def : kItems)
        if (def.type == type) return &def;
    // Null tells createShopItem() that the type has no definition.
    return nullptr;
}

// For the rocket row and "_TITLE" this gives TXT__MENU_USESTARS_POWERUP_ROCKET_TITLE. Starting
// from a std::string makes each + a string concatenation instead of pointer arithmetic.
std::string key(const ItemDef& def, const std::string& suffix) {
    return std::string("TXT__MENU_USESTARS_POWERUP_") + def.name + suffix;
}

ShopItemInfo::Lines firstLines(const ItemDef& def, const GameServiceManager& texts) {
    ShopItemInfo::Lines lines;
    // Levels beyond these keep the default line; only UPGRADES rows have a text for each level.
    const int levels = def.lines == UPGRADES ? ShopItemInfo::kNumLevels : 2;
    for (int level = 0; level < levels; ++level) {
        // SHARED leaves the number out, so both passes fetch the same text: DAROR_UPGRADE fills
        // levels 0 and 1, whereas ROCKET gets ROCKET_UPGRADE0, ROCKET_UPGRADE1 and so on.
        const std::string suffix = def.lines == SHARED ? "" : std::to_string(level);
        lines[level] = texts.getLocalizedString(key(def, "_UPGRADE" + suffix));
    }
    return lines;
}

} // namespace

// Deletes the catalogue only while the flag says that this object filled it. If Shop went first,
// its destructor has already cleared the flag.
ShopDef::~ShopDef() {
    if (setupDone) delete Shop::existing();
}

void ShopDef::setup() {
    if (setupDone) return;
    // Set before the loop, so a nested call would return at once instead of adding the items
    // twice.
    setupDone = true;
    for (int type = POWERUP_ROCKET; type <= UTILITY_CONTINUE; ++type)
        if (type != 19) createShopItem(static_cast<SHOP_ITEM_TYPE>(type));
    // Has to follow the loop: the sort swaps in its result only if it covers every power-up
    // present at that moment.
    Shop::I()->doneCreatingShopItems();
}

// Does not look at setupDone or at items already listed, so calling it again for a type adds a
// second item, while Shop::getShopItem() still returns the first.
void ShopDef::createShopItem(SHOP_ITEM_TYPE type) {
    const ItemDef* def = findItem(type);
    if (!def) {
        UtilityController::I()->writeWarning("ShopDef::", "createShopItem powerup type not recognized : ",
                                             std::to_string(type));
        return;
    }
    ShopItemInfo::Lines secondLines;
    if (def->blankLine2) secondLines[0] = " ";
    auto info = std::make_unique<ShopItemInfo>(def->prices, firstLines(*def, manager), secondLines);
    const std::string title = manager.getLocalizedString(key(*def, "_TITLE"));
    // The info moves into the item, and the raw pointer passes to Shop::add(), which deletes it if
    // the section is unknown.
    Shop::I()->add(def->section, new ShopItemBase(def->icon, title, std::move(info), type, def->section));
}

std::string ShopDef::getShopItemTypeAsString(SHOP_ITEM_TYPE type) {
    const int count = static_cast<int>(sizeof(kTypeNames) / sizeof(kTypeNames[0]));
    // The table has 23 entries, 0 to 22. NONE (24) fails the range check, and 19 is caught by the
    // null test, without which a std::string would be built from a null pointer.
    if (type >= 0 && type < count && kTypeNames[type]) return kTypeNames[type];
    UtilityController::I()->writeWarning("ShopDef::", "getShopItemTypeAsString TYPE WAS NOT RECOGNIZED: ",
                                         std::to_string(type));
    return "not set";
}
