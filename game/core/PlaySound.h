#pragma once
#include <vector>

#include "game/core/SoundId.h"

// A queued sound cue: alternative sounds, one of which plays once the delay has run out.
class PlaySound {
public:
    PlaySound(SOUND_ID first, int delay);

    // An id added more than once is picked more often.
    void addSound(SOUND_ID id) { variants.push_back(id); }
    // Once per frame; a cue of delay d plays on its (d + 2)-th update.
    void update();
    bool done() const { return isDone; }
    // One of the alternatives at random.
    SOUND_ID selectSound() const;

private:
    int delay;
    bool isDone = false;
    std::vector<SOUND_ID> variants;
};
