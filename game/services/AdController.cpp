#include "game/services/AdController.h"

#include <algorithm>
#include <iostream>

#include "game/platform/AndroidUtility.h"

namespace {
constexpr int kLaunchCooldown = 600;
constexpr int kLaunchCountdown = 20;

void adsLine(const char* text) { AndroidUtility::I()->debugLog(text, 1); }
} // namespace

void AdController::ntf_okayToShowAds(bool allowed) {
    adsLine("AdController::ntf_okayToShowAds");
    adsAllowed = allowed;
}

void AdController::ntf_game_opens() {
    adsLine("AdController::ntf_game_opens");
    if (launchCooldown >= 1) return;
    launchCooldown = kLaunchCooldown;
    launchCountdown = kLaunchCountdown;
}

void AdController::ntf_server_info____new_priorities_fetched() {
    std::cout << " ----------------- Reset Priorities-------------------- " << std::endl;
    priorities.clear();
}

void AdController::ntf_server_info____setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service,
                                                  int priority) {
    std::vector<Priority>& list = priorities[campaign];
    const auto entry =
        std::find_if(list.begin(), list.end(), [service](const Priority& p) { return p.first == service; });
    if (entry != list.end())
        entry->second = priority;
    else
        list.emplace_back(service, priority);
    std::stable_sort(list.begin(), list.end(),
                     [](const Priority& a, const Priority& b) { return a.second > b.second; });
    writeDbg();
}

std::vector<AdController::Priority> AdController::getPriorityList(AD_CAMPAIGN::type campaign) const {
    const auto found = priorities.find(campaign);
    return found == priorities.end() ? std::vector<Priority>() : found->second;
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
    case AD_SERVICE::NONE: break;
    }
    return "SERVICE WAS NOT RECOGNIZED";
}

void AdController::writeDbg() const {
    std::cout << std::endl << "Priority lists:" << std::endl;
    for (const auto& campaign : priorities) {
        std::cout << "CAMPAING: " << get_ad_campaign_name(campaign.first) << std::endl;
        for (const Priority& p : campaign.second)
            std::cout << get_ad_service_name(p.first) << " with priority: " << p.second << std::endl;
        std::cout << std::endl;
    }
    std::cout << std::endl;
}
