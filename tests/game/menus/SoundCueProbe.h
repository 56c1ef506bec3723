#pragma once
#include <vector>

#include "game/core/SoundDef.h"

// The sound notifications with the ids of their queued cues in sight.
struct SoundCueProbe : SoundDef {
    // The ids queued since the last call (each cue of these notifications has one sound).
    std::vector<SOUND_ID> take() {
        std::vector<SOUND_ID> ids;
        for (size_t i = seen; i < cues.size(); ++i) ids.push_back(cues[i]->selectSound());
        seen = cues.size();
        return ids;
    }
    size_t seen = 0;
};

// The ids of the score page's sounds.
const SOUND_ID kSoundPoints = 70;
const SOUND_ID kSoundMoreStars = 72;
const SOUND_ID kSoundHiScore = 75;
const SOUND_ID kSoundTick = 83;
