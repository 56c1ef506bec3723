#include "game/core/AndroidSoundFix.h"

#include "game/core/SoundController.h"

void AndroidSoundFix::request_playSound(SOUND_ID id, float pitch) { queue.push_back(Deferred{id, pitch, 0}); }

void AndroidSoundFix::update() {
    // Taken out first: playing may queue another effect, which then waits for the next update.
    std::vector<Deferred> waiting;
    waiting.swap(queue);
    std::vector<Deferred> due;
    for (Deferred& d : waiting) (++d.updatesWaited >= kUpdatesToWait ? due : queue).push_back(d);
    for (const Deferred& d : due) SoundController::I()->request_playSound(d.id, false, d.pitch);
}
