#pragma once
#include <vector>

#include "game/core/PlaySound.h"
#include "game/core/Singleton.h"

// One notification per sound event of the game, each queuing a sound cue.
class SoundDef : public Singleton<SoundDef> {
public:
    SoundDef() = default;
    ~SoundDef();

    // Takes ownership of the cue.
    void play(PlaySound* cue) { cues.push_back(cue); }

    void ntf_menu_button_click();

protected:
    std::vector<PlaySound*> cues;
};
