#pragma once
#include "game/core/Singleton.h"

// Turns the steering node's bank contacts into dust, a sliding sound and the fish's sliding look,
// repeated while the fish keeps rubbing along the bank. Its state carries over from run to run.
class SlideBanksController : public Singleton<SlideBanksController> {
public:
    SlideBanksController();

    void reset();
    void ntf_hit_banks();
    void update();
    void ntf_logic_hit_banks();
    bool isSliding() const { return sliding; }

private:
    int framesSinceHit = 0;
    int feedbackCooldown = 0;
    bool sliding = false;
};
