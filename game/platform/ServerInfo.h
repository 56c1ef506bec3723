#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "game/platform/IapInfo.h"
#include "game/platform/ShopItemInfoStuff.h"
#include "game/services/AdController.h"
#include "game/shop/ShopDef.h"

// Settings a server could tune without an update. There is no server: the built-in values are set on
// first use, and the setters stand ready for one.
class ServerInfo : public Singleton<ServerInfo> {
public:
    ServerInfo();

    // Sets the built-in values once; a second call changes nothing.
    void initialize();

    int32_t getPrinceForContinueIngame() const { return continueBasePrice; }
    // Negative: no continue offer at all.
    int32_t getCountdownSecContinueScreen() const { return continueCountdownSec; }
    // Negative: the diploma is never offered.
    int32_t getShowDiplomaSetting_cooldown() const { return diplomaCooldown; }
    bool getNextpeerEnabled() const { return nextpeerEnabled; }
    bool isEveryplayEnabled() const { return everyplayEnabled; }
    bool enable_offer_watch_video_get_continue() const { return offerVideoForContinue; }
    bool enable_offer_watch_video_get_powerup() const { return offerVideoForPowerup; }
    std::vector<ShopDef::SHOP_ITEM_BASE_TYPE> getShopItemOrder() const { return shopItemOrder; }
    bool useAmazonAbTest() const { return false; }

    // Ids compare exactly; an unknown id warns and gives null. A pack registered again answers its
    // newest record; the earlier ones stay valid for whoever holds them.
    IapInfo* getIapInfo(const std::string& productId);
    // Null with a warning when nothing was delivered for the type.
    ShopItemInfoStuff* getShopItemInfo(ShopDef::SHOP_ITEM_TYPE type);

    // Registers a star pack; its description is always the text table's, never the one passed.
    void ntfInfoFetched_iap(const std::string& productId, const std::string& label, const std::string& description,
                            int32_t stars);
    void ntfInfoFetched_continueSettingBasePrice(int price) { continueBasePrice = price; }
    void ntfInfoFetched_continueSettingSecCountdown(int seconds) { continueCountdownSec = seconds; }
    void ntfInfoFetched_cooldownBetweenDiploma(int cooldown) { diplomaCooldown = cooldown; }
    void ntfInfoFetched_nextpeerEnabled(bool enabled) { nextpeerEnabled = enabled; }
    void ntfInfoFetched_everyplay_enabled(bool enabled) { everyplayEnabled = enabled; }
    void ntfInfoFetched_amazonAbTest(bool enabled) { amazonAbTest = enabled; }
    void ntfInfoFetched_ads_settings_enable_offer_watch_video_get_continue(bool on) { offerVideoForContinue = on; }
    void ntfInfoFetched_ads_settings_enable_offer_watch_video_get_powerup(bool on) { offerVideoForPowerup = on; }
    void ntfInfoFetched_ads_settings();
    void ntfInfoFetched_ads_settings_no_ads_periode(int seconds);
    void ntfInfoFetched_ads_settings_ad_priority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service, int priority);
    // A type already present gets the new record in place of the old one.
    void ntfInfoFetched_shopItem(ShopDef::SHOP_ITEM_TYPE type, const std::string& itemId,
                                 const ShopItemInfo::Prices& prices, const ShopItemInfo::Lines& text1,
                                 const ShopItemInfo::Lines& text2);
    void ntfInfoFetched_serverVersion(int) {}
    void ntfInfoFetched_shopItemOrder(int, bool) {}

private:
    bool initialized = false;
    std::map<std::string, IapInfo*> iapInfos;
    // Every star-pack record ever made, kept for the process.
    std::vector<std::unique_ptr<IapInfo>> iapRecords;
    std::map<ShopDef::SHOP_ITEM_TYPE, std::unique_ptr<ShopItemInfoStuff>> shopItemInfos;
    bool nextpeerEnabled = true;
    int32_t diplomaCooldown = 0;
    int32_t continueBasePrice = 0;
    int32_t continueCountdownSec = 0;
    GameServiceManager manager;
    bool everyplayEnabled = true;
    std::vector<ShopDef::SHOP_ITEM_BASE_TYPE> shopItemOrder;
    bool amazonAbTest = false;
    bool offerVideoForContinue = false;
    bool offerVideoForPowerup = false;
};
