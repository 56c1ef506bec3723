#pragma once

// Deletes every game singleton of the sound stack (settings, session, tutorial, the fish, the
// sound cues and controller), the strings and the log core, and the mixer; the next use builds
// them afresh.
void deleteSoundStack();
