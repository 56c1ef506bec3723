#include "game/core/SoundDef.h"

namespace {
const SOUND_ID kMenuClick = 68;
}

SoundDef::~SoundDef() {
    for (PlaySound* cue : cues) delete cue;
}

void SoundDef::ntf_menu_button_click() { play(new PlaySound(kMenuClick, 0)); }
