#pragma once
#include <vector>

#include "tests/support/SoundCueProbe.h"

// The cues that the probe queued since the last take, each told by its sound.
class NewSoundCues {
public:
    explicit NewSoundCues(const SoundCueProbe* probe = nullptr) : probe(probe) {}
    std::vector<SOUND_ID> take() {
        const std::vector<SOUND_ID> all = probe->firstSounds();
        std::vector<SOUND_ID> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }

private:
    const SoundCueProbe* probe;
    size_t seen = 0;
};

// The ids of the score page's sounds.
const SOUND_ID kSoundPoints = 70;
const SOUND_ID kSoundMoreStars = 72;
const SOUND_ID kSoundHiScore = 75;
const SOUND_ID kSoundTick = 83;
