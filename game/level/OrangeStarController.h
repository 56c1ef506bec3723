#pragma once
#include "game/core/Singleton.h"

// The run's orange stars: the n-th one is worth 10 × n stars.
class OrangeStarController : public Singleton<OrangeStarController> {
public:
    OrangeStarController() { reset(); }

    void reset() { count = 0; }
    // An orange star was picked up: it is counted, shown, heard and reported.
    void ntf_got_orange_star_state1();
    // An orange star reached the counter. The payout is by the count now, not at its pickup.
    void ntf_got_orange_star_state2();
    int getTotalOrangeStars() const { return count; }

private:
    int count = 0;
};
