#pragma once
#include <vector>

#include "game/core/PlaySound.h"
#include "game/core/SoundDef.h"

// The sound cues queued, each told by its first sound.
class SoundCueProbe : public SoundDef {
public:
    std::vector<SOUND_ID> firstSounds() const {
        std::vector<SOUND_ID> ids;
        for (PlaySound* cue : cues) ids.push_back(cue->selectSound());
        return ids;
    }
};
