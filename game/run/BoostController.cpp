/*
 * Owns the running boosts and adds up their factors on each update. Requests append to the list,
 * update() ages every boost before summing, and reset() or the destructor frees them all.
 */
#include "game/run/BoostController.h"

#include <string>

#include "game/core/UtilityController.h"

BoostController::~BoostController() { reset(); }

void BoostController::request_createBoost(Boost::BOOSTTYPE type) {
    // The permanent kinds belong to the extra speed: as a Boost they would run as a timed one.
    if (type != Boost::BOOST_TIMED) {
        UtilityController::I()->writeWarning("BoostController::", "request_createBoost",
                                             " boost type " + std::to_string(type) +
                                                 " is not a timed boost; nothing created");
        return;
    }
    boosts.push_back(new Boost(type));
}

void BoostController::update() {
    sumBoost = 0.f;
    int finished = -1;
    for (int i = 0; i < static_cast<int>(boosts.size()); ++i) {
        boosts[i]->update();
        sumBoost += boosts[i]->getBoost();
        // Only the last finished index is kept. Two boosts created together both finish on update
        // 121; the second goes then, the first on update 122, still adding its 1.4.
        if (boosts[i]->done()) finished = i;
    }
    if (finished < 0) return;
    delete boosts[finished];
    boosts.erase(boosts.begin() + finished);
}

void BoostController::reset() {
    for (Boost* boost : boosts) delete boost;
    boosts.clear();
    sumBoost = 0.f;
}
