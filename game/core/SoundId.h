#pragma once

// The number of a sound or music file: 0 to 143 effects, 144 + track the background tracks.
using SOUND_ID = int;
