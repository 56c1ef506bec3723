#pragma once
#include <memory>
#include <vector>

#include "game/services/AdPriority.h"

// One campaign's services, highest priority first; equal priorities keep the order they came in.
class AdTypeServicePriority {
public:
    // Updates the service's entry or appends one, then sorts again.
    void setPriority(AD_SERVICE::type service, int priority);
    const std::vector<std::unique_ptr<AdPriority>>& getEntries() const { return entries; }
    void writeDbg() const;

private:
    std::vector<std::unique_ptr<AdPriority>> entries;
};
