#pragma once
#include <map>
#include <memory>

#include "game/services/AdTypeServicePriority.h"

// The service lists of every campaign.
class AdServicePriorityCtrl {
public:
    void setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service, int priority);
    // Null, with a warning, for a campaign that has no list.
    AdTypeServicePriority* getPriorityList(AD_CAMPAIGN::type campaign);
    void writeDbg() const;

private:
    std::map<AD_CAMPAIGN::type, std::unique_ptr<AdTypeServicePriority>> lists;
};
