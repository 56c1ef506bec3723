/*
 * Holds one entry per service, sorted from highest to lowest priority after each change.
 */
#include "game/services/AdTypeServicePriority.h"

#include <algorithm>

void AdTypeServicePriority::setPriority(AD_SERVICE::type service, int priority) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [service](const std::unique_ptr<AdPriority>& e) { return e->getService() == service; });
    if (found != entries.end())
        (*found)->setPriority(priority);
    else
        entries.push_back(std::make_unique<AdPriority>(service, priority));
    // Needed after an update too, as a changed priority can move its entry. With A at 5 and B at
    // 3, raising B to 5 leaves A first.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::unique_ptr<AdPriority>& a, const std::unique_ptr<AdPriority>& b) {
                         return compare_by_priority(a.get(), b.get());
                     });
}

void AdTypeServicePriority::writeDbg() const {
    for (const std::unique_ptr<AdPriority>& entry : entries) entry->writeDbg();
}
