/*
 * Fills the game's tunable settings with built-in values and answers lookups of star packs and
 * shop items. The constructor runs initialize(), which sends the packs and the ad priorities
 * through the same ntfInfoFetched_ methods a delivery would use. Ad settings are handed straight
 * to AdController and not kept here. Both lookups lend out pointers to records owned by this
 * object and give null for an unknown key, so callers must check.
 */
#include "game/platform/ServerInfo.h"

#include "game/core/UtilityController.h"

namespace {

struct StarPack {
    const char* productId;
    const char* label;
    int32_t stars;
    const char* descriptionKey;
};

// Registration order. The fifth id names more stars than the pack grants; ids and amounts are the store's.
const StarPack kStarPacks[] = {
    {"stars_2500", "2.5K", 2500, "TXT__MENU_GETSTARS_IOS_ITEM2_DESCRIPTION"},
    {"stars_10000", "10K", 10000, "TXT__MENU_GETSTARS_IOS_ITEM3_DESCRIPTION"},
    {"stars_25000", "25K", 25000, "TXT__MENU_GETSTARS_IOS_ITEM4_DESCRIPTION"},
    {"stars_50000", "50K", 50000, "TXT__MENU_GETSTARS_IOS_ITEM5_DESCRIPTION"},
    {"stars_500000", "160K", 160000, "TXT__MENU_GETSTARS_IOS_ITEM6_DESCRIPTION"},
    {"stars_1000000", "999K", 999999, "TXT__MENU_GETSTARS_IOS_ITEM7_DESCRIPTION"},
};

struct AdPriorityDefault {
    AD_CAMPAIGN::type campaign;
    AD_SERVICE::type service;
    int priority;
};

// Within a campaign the numbers are distinct and count down to 1, so no two of its services tie:
// VIDEO has 3, 2 and 1.
const AdPriorityDefault kAdPriorities[] = {
    {AD_CAMPAIGN::LAUNCH, AD_SERVICE::CHARTBOOST, 2}, {AD_CAMPAIGN::LAUNCH, AD_SERVICE::ADDAPPTR, 1},
    {AD_CAMPAIGN::GAMEOVER, AD_SERVICE::ADDAPPTR, 2}, {AD_CAMPAIGN::GAMEOVER, AD_SERVICE::CHARTBOOST, 1},
    {AD_CAMPAIGN::VIDEO, AD_SERVICE::ADCOLONY, 3},    {AD_CAMPAIGN::VIDEO, AD_SERVICE::VUNGLE, 2},
    {AD_CAMPAIGN::VIDEO, AD_SERVICE::APPLIFIER, 1},
};

const ShopDef::SHOP_ITEM_BASE_TYPE kShopItemOrder[] = {ShopDef::POWERUP,  ShopDef::TOVIKTYPE,   ShopDef::ABILITY,
                                                       ShopDef::UTILITY, ShopDef::SEASONTHEME, ShopDef::WALLPAPER};

// Compares characters, not addresses. The result points into the constant table, so it stays valid
// for the whole process.
const StarPack* findStarPack(const std::string& productId) {
    for (const StarPack& pack : kStarPacks)
        if (productId == pack.productId) return &pack;
    return nullptr;
}

} // namespace

ServerInfo::ServerInfo() { initialize(); }

void ServerInfo::initialize() {
    if (initialized) return;
    // Set before the work starts, so a nested call returns at once. A later call keeps whatever
    // the setters changed: a base price moved from 800 to 500 stays 500.
    initialized = true;

    continueBasePrice = 800;
    continueCountdownSec = 5;
    amazonAbTest = false;
    diplomaCooldown = 180;
    // Every id comes from the table, so none is refused. The members are already built when the
    // constructor body runs, which the text lookup through manager relies on.
    for (const StarPack& pack : kStarPacks) ntfInfoFetched_iap(pack.productId, pack.label, "", pack.stars);
    shopItemOrder.assign(std::begin(kShopItemOrder), std::end(kShopItemOrder));

    ntfInfoFetched_ads_settings();
    for (const AdPriorityDefault& entry : kAdPriorities)
        ntfInfoFetched_ads_settings_ad_priority(entry.campaign, entry.service, entry.priority);

    offerVideoForContinue = false;
    offerVideoForPowerup = false;
}

IapInfo* ServerInfo::getIapInfo(const std::string& productId) {
    // find() rather than operator[], which would insert a null record for an unknown id.
    const auto found = iapInfos.find(productId);
    if (found == iapInfos.end()) {
        UtilityController::I()->writeWarning("ServerInfo::", "getIapInfo", "no iap info from server");
        return nullptr;
    }
    return found->second;
}

ShopItemInfoStuff* ServerInfo::getShopItemInfo(ShopDef::SHOP_ITEM_TYPE type) {
    const auto found = shopItemInfos.find(type);
    if (found == shopItemInfos.end()) {
        UtilityController::I()->writeWarning("ServerInfo::", "getShopItemInfo", "no info from server");
        return nullptr;
    }
    // Borrowed pointer: unlike a star pack, this record is freed when the same type is delivered
    // again, so it must not be held across a delivery.
    return found->second.get();
}

void ServerInfo::ntfInfoFetched_iap(const std::string& productId, const std::string& label,
                                    const std::string& /*description*/, int32_t stars) {
    // The table supplies only the text key; label and stars are taken from the arguments. An id
    // outside the table therefore has no text and is refused before anything is stored.
    const StarPack* pack = findStarPack(productId);
    if (!pack) {
        UtilityController::I()->writeWarning("ServerInfo::ntfInfoFetched_iap",
                                             "localization was not found for this iap..", "");
        return;
    }
    // A pack delivered again answers the new record; a holder of the earlier one keeps it.
    iapRecords.push_back(
        std::make_unique<IapInfo>(productId, label, manager.getLocalizedString(pack->descriptionKey), stars));
    // The map holds a plain pointer to the heap record, which stays put when the vector grows.
    // Registering "stars_2500" again adds a seventh record and redirects the id to it, while the
    // first one lives on.
    iapInfos[productId] = iapRecords.back().get();
}

void ServerInfo::ntfInfoFetched_ads_settings() { AdController::I()->ntf_server_info____new_priorities_fetched(); }

void ServerInfo::ntfInfoFetched_ads_settings_no_ads_periode(int seconds) {
    AdController::I()->ntf_server_info____no_ads_periode(seconds);
}

void ServerInfo::ntfInfoFetched_ads_settings_ad_priority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service,
                                                        int priority) {
    AdController::I()->ntf_server_info____setPriority(campaign, service, priority);
}

void ServerInfo::ntfInfoFetched_shopItem(ShopDef::SHOP_ITEM_TYPE type, const std::string& itemId,
                                         const ShopItemInfo::Prices& prices, const ShopItemInfo::Lines& text1,
                                         const ShopItemInfo::Lines& text2) {
    auto record = std::make_unique<ShopItemInfo>(prices, text1, text2);
    shopItemInfos[type] = std::make_unique<ShopItemInfoStuff>(itemId, std::move(record));
}
