/*
 * Keeps one service list per campaign and creates it when the campaign's first priority is set.
 * Lookups hand out pointers to lists that the map goes on owning.
 */
#include "game/services/AdServicePriorityCtrl.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/services/AdController.h"

void AdServicePriorityCtrl::setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service, int priority) {
    if (lists.find(campaign) == lists.end()) lists.emplace(campaign, std::make_unique<AdTypeServicePriority>());
    const auto found = lists.find(campaign);
    if (found == lists.end() || !found->second) {
        UtilityController::I()->writeWarning("AdServicePriorityCtrl::setPriority", "", "This should not happen!");
        return;
    }
    found->second->setPriority(service, priority);
}

// Asking never creates a list. The pointer must not be kept, since AdController replaces this
// whole object when new priorities are fetched.
AdTypeServicePriority* AdServicePriorityCtrl::getPriorityList(AD_CAMPAIGN::type campaign) {
    const auto found = lists.find(campaign);
    if (found == lists.end()) {
        UtilityController::I()->writeWarning("AdServicePriorityCtrl::getPriorityList", "", "no priorities exist!");
        return nullptr;
    }
    return found->second.get();
}

void AdServicePriorityCtrl::writeDbg() const {
    std::cout << std::endl << "Priority lists:" << std::endl;
    // The map is walked in the order of the campaign enum's values, not in the order of arrival.
    for (const auto& list : lists) {
        std::cout << "CAMPAING: " << AdController::get_ad_campaign_name(list.first) << std::endl;
        list.second->writeDbg();
        std::cout << std::endl;
    }
    std::cout << std::endl;
}
