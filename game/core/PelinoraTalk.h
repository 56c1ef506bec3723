#pragma once
#include "game/core/Singleton.h"

// Rations the chaser's voice: after one of her lines the next waits a few game frames.
class PelinoraTalk : public Singleton<PelinoraTalk> {
public:
    bool ready_to_talk() const { return cooldown <= 0; }
    void ntf_talk() { cooldown = kFrames; }
    // Once per game frame.
    void update() {
        if (!ready_to_talk()) --cooldown;
    }

private:
    static const int kFrames = 6;
    int cooldown = 0;
};
