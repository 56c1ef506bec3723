#pragma once
#include <vector>

#include "game/core/Singleton.h"
#include "game/core/SoundId.h"

// Effects held back for a game frame before they reach the sound controller.
class AndroidSoundFix : public Singleton<AndroidSoundFix> {
public:
    struct Deferred {
        SOUND_ID id;
        float pitch;
        int updatesWaited;
    };

    // Plays the effect, without loop, at the first update after this call.
    void request_playSound(SOUND_ID id, float pitch);
    // Once per game frame: every waiting effect counts the update; those that have waited long enough play,
    // in the order they were queued.
    void update();
    const std::vector<Deferred>& getQueue() const { return queue; }

private:
    static const int kUpdatesToWait = 1;

    std::vector<Deferred> queue;
};
