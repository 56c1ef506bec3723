#include "game/run/BoostController.h"

BoostController::~BoostController() { reset(); }

void BoostController::request_createBoost(Boost::BOOSTTYPE type) { boosts.push_back(new Boost(type)); }

void BoostController::update() {
    sumBoost = 0.f;
    int finished = -1;
    for (int i = 0; i < static_cast<int>(boosts.size()); ++i) {
        boosts[i]->update();
        sumBoost += boosts[i]->getBoost();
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
