#pragma once
#include <vector>

#include "game/services/AdTypes.h"

// One attempt to show a campaign: tries its services in turn and, when none has an ad, tries
// again after a cooldown, for as long as it exists.
class ShowAdRequest {
public:
    ShowAdRequest();
    // Asks the service tried last to stop showing.
    ~ShowAdRequest();
    ShowAdRequest(const ShowAdRequest&) = delete;
    ShowAdRequest& operator=(const ShowAdRequest&) = delete;

    // A service already added is not added again.
    void addPriority(AD_SERVICE::type service);
    void show(AD_CAMPAIGN::type campaign);
    void update();

    int getCooldown() const { return cooldown; }
    AD_SERVICE::type getCurrentService() const { return currentService; }
    const std::vector<AD_SERVICE::type>& getServices() const { return services; }

private:
    void tryShow();
    void adFailedToShow(bool);

    std::vector<AD_SERVICE::type> services;
    int cooldown = -1;
    AD_CAMPAIGN::type campaign = AD_CAMPAIGN::ANY;
    AD_SERVICE::type currentService = AD_SERVICE::NONE;
    int failures = 0;
};
