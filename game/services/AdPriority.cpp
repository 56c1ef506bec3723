/*
 * Prints an entry and supplies the descending sort order; equal priorities compare false both
 * ways, as sorting requires.
 */
#include "game/services/AdPriority.h"

#include <iostream>

#include "game/services/AdController.h"

void AdPriority::writeDbg() const {
    std::cout << AdController::get_ad_service_name(service) << " with priority: " << priority << std::endl;
}

bool compare_by_priority(const AdPriority* a, const AdPriority* b) { return a->getPriority() > b->getPriority(); }
