/*
 * Decides when ads are asked for and which services may supply them. Launch and game-over ads go
 * through show_ads, which builds a ShowAdRequest from the priority table; update then drives that
 * request. Videos skip the request and go straight to the first service that is ready. The server
 * notifications rebuild the table that both paths read.
 */
#include "game/services/AdController.h"

#include <iostream>

#include "game/core/GameSettings.h"
#include "game/core/GlobalEventController.h"
#include "game/core/SoundController.h"
#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/AdsSdkImplInterface.h"
#include "libs/GuiSystem2/Delegate.h"

namespace {
constexpr int kLaunchCooldown = 600;
constexpr int kLaunchCountdown = 20;

void adsLine(const char* text) { AndroidUtility::I()->debugLog(text, 1); }
} // namespace

AdController::AdController() : priorities(std::make_unique<AdServicePriorityCtrl>()) {
    adsLine("AdController::AdController");
    GlobalEventController::I()->gameoverAdBeganEvent += event_handler(this, &AdController::gameoverAdBegan);
}

AdController::~AdController() {
    request.reset();
    // The event controller may already be gone at shutdown, so it is checked before unsubscribing.
    if (GlobalEventController* events = GlobalEventController::existing())
        events->gameoverAdBeganEvent -= event_handler(this, &AdController::gameoverAdBegan);
}

void AdController::update() {
    if (request) request->update();
    updateLaunchAd();
    // Stops at -1; ntf_game_opens accepts 0 or less.
    if (launchCooldown >= 0) --launchCooldown;
}

// The countdown stands still until Game Center initialization is done. From 20 it takes 21 counted
// updates to reach -1, where the ad is requested once. If ads are not allowed at that moment, the
// chance is gone until ntf_game_opens arms it again.
void AdController::updateLaunchAd() {
    if (!services.GameCenterInitializationDone() || launchCountdown < 0) return;
    --launchCountdown;
    if (launchCountdown != -1) return;
    std::cout << "REQUEST SHOW LAUNCH AD " << std::endl;
    show_ads(AD_CAMPAIGN::LAUNCH);
}

void AdController::ntf_okayToShowAds(bool allowed) {
    adsLine("AdController::ntf_okayToShowAds");
    adsAllowed = allowed;
    if (!allowed) dont_show_ads();
}

void AdController::ntf_level_complete() {
    // The flag is used up by one game-over, whether or not an ad would have been due.
    if (skipNextGameoverAd) {
        skipNextGameoverAd = false;
        return;
    }
    adsLine("AdController::ntf_level_complete");
    if (readyToShowGameoverAd()) show_ads(AD_CAMPAIGN::GAMEOVER);
}

bool AdController::readyToShowGameoverAd() const {
    // The comparison is strict: with a period of 300 and an ad begun at 1000, 1300 is still too
    // early and 1301 is allowed.
    return lastGameoverAd == -1 || UtilityController::I()->getTimeStamp() - lastGameoverAd > noAdsPeriod;
}

// The pause counts from an ad that really began, so a request that shows nothing does not start
// it.
void AdController::gameoverAdBegan(bool) { lastGameoverAd = UtilityController::I()->getTimeStamp(); }

void AdController::ntf_game_opens() {
    adsLine("AdController::ntf_game_opens");
    if (launchCooldown >= 1) return;
    launchCooldown = kLaunchCooldown;
    launchCountdown = kLaunchCountdown;
}

void AdController::show_ads(AD_CAMPAIGN::type campaign) {
    adsLine("AdController::show_ads");
    if (!adsAllowed) return;
    // The old request is destroyed before the new one is constructed; assigning alone would do it
    // in the opposite order.
    dont_show_ads();
    request = std::make_unique<ShowAdRequest>();
    // Entries come highest priority first, so the request receives them in that order. Priorities
    // 5, 2 and -1 add two services.
    if (const AdTypeServicePriority* list = priorities->getPriorityList(campaign))
        for (const std::unique_ptr<AdPriority>& entry : list->getEntries())
            if (entry->getPriority() >= 0) request->addPriority(entry->getService());
    request->show(campaign);
}

void AdController::dont_show_ads() { request.reset(); }

// Runs the action once, on the highest-placed service that is ready, and answers whether there was
// one. Negative priorities are not filtered out here, unlike in show_ads.
template <class Action> bool AdController::firstReadyVideoService(Action action) {
    const AdTypeServicePriority* list = priorities->getPriorityList(AD_CAMPAIGN::VIDEO);
    if (!list) return false;
    for (const std::unique_ptr<AdPriority>& entry : list->getEntries())
        if (AdsSdkImplInterface::I()->isReadyToShow(entry->getService(), AD_CAMPAIGN::VIDEO)) {
            action(entry->getService());
            return true;
        }
    return false;
}

bool AdController::is_video_ready() {
    // The empty action turns the search into a plain question.
    return firstReadyVideoService([](AD_SERVICE::type) {});
}

// Searches afresh, so the service may differ from the one is_video_ready found; with none ready,
// nothing happens.
void AdController::show_video() {
    firstReadyVideoService(
        [](AD_SERVICE::type service) { AdsSdkImplInterface::I()->request_show(service, AD_CAMPAIGN::VIDEO); });
}

void AdController::ntf_adWithSound_begin() {
    GameSettings* settings = GameSettings::Instance();
    if (settings->Music) SoundController::I()->setBgMusic(false);
    if (settings->Sounds) SoundController::I()->setSoundEffects(false);
}

// Reads the settings again, so that sound the player has switched off is not turned on after the
// ad.
void AdController::ntf_adWithSound_end() {
    GameSettings* settings = GameSettings::Instance();
    if (settings->Music) SoundController::I()->setBgMusic(true);
    if (settings->Sounds) SoundController::I()->setSoundEffects(true);
}

void AdController::ntf_server_info____new_priorities_fetched() {
    std::cout << " ----------------- Reset Priorities-------------------- " << std::endl;
    // Drops the whole table, so a campaign has no list until a priority is set for it again.
    priorities = std::make_unique<AdServicePriorityCtrl>();
}

void AdController::ntf_server_info____setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service,
                                                  int priority) {
    priorities->setPriority(campaign, service, priority);
    priorities->writeDbg();
}

// Returns copies, which stay valid when the table is replaced.
std::vector<AdController::Priority> AdController::getPriorityList(AD_CAMPAIGN::type campaign) {
    std::vector<Priority> list;
    if (const AdTypeServicePriority* found = priorities->getPriorityList(campaign))
        for (const std::unique_ptr<AdPriority>& entry : found->getEntries())
            list.emplace_back(entry->getService(), entry->getPriority());
    return list;
}

std::string AdController::get_ad_campaign_name(AD_CAMPAIGN::type campaign) {
    switch (campaign) {
    case AD_CAMPAIGN::LAUNCH: return "LAUNCH";
    case AD_CAMPAIGN::GAMEOVER: return "GAMEOVER";
    case AD_CAMPAIGN::VIDEO: return "VIDEO";
    case AD_CAMPAIGN::ANY: return "ANY";
    }
    return "CAMPAIGN WAS NOT RECOGNIZED";
}

std::string AdController::get_ad_service_name(AD_SERVICE::type service) {
    switch (service) {
    case AD_SERVICE::CHARTBOOST: return "CHARTBOOST";
    case AD_SERVICE::APPLIFIER: return "APPLIFIER";
    case AD_SERVICE::ADDAPPTR: return "ADDAPPTR";
    case AD_SERVICE::VUNGLE: return "VUNGLE";
    case AD_SERVICE::ADCOLONY: return "ADCOLONY";
    // Leaves the switch for the shared fallback text below.
    case AD_SERVICE::NONE: break;
    }
    return "SERVICE WAS NOT RECOGNIZED";
}
