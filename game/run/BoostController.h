#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/run/Boost.h"

// The running timed boosts and their summed factor.
class BoostController : public Singleton<BoostController> {
  public:
    BoostController() = default;
    ~BoostController();

    void request_createBoost(Boost::BOOSTTYPE type);
    // Sums the factors and lets at most one finished boost go.
    void update();
    // The sum of the last update; 0 when nothing ran.
    float getBoost() const { return sumBoost; }
    // The sum stays until the next update.
    void reset();

  private:
    std::vector<Boost*> boosts;
    float sumBoost = 0.f;
};
