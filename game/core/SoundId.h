#pragma once

// The number of a sound or music file: 0 to 143 effects, 144 + track the background tracks.
using SOUND_ID = int;

struct SOUND_IDS {
    static const SOUND_ID FIRST_TRACK = 144; // the menu track; then summer, autumn and winter
    static const SOUND_ID COUNT = 148;
};
