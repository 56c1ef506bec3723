#pragma once
#include "game/services/AdTypes.h"

// One service of a campaign's list; a negative priority keeps it out of show requests.
class AdPriority {
public:
    AdPriority(AD_SERVICE::type service, int priority) : service(service), priority(priority) {}

    AD_SERVICE::type getService() const { return service; }
    int getPriority() const { return priority; }
    void setPriority(int value) { priority = value; }
    void writeDbg() const;

private:
    AD_SERVICE::type service;
    int priority;
};

// True when the first has the greater priority.
bool compare_by_priority(const AdPriority* a, const AdPriority* b);
