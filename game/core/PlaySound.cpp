#include "game/core/PlaySound.h"

#include "game/core/SoundController.h"
#include "runtime/system/Random.h"

PlaySound::PlaySound(SOUND_ID first, int delay) : delay(delay), variants{first} {}

void PlaySound::update() {
    if (isDone) return;
    if (delay-- >= 0) return;
    SoundController::I()->request_playSound(selectSound(), false, 1.f);
    isDone = true;
}

// A draw of 0.00 to 0.99 picks the alternative at that fraction of the list.
SOUND_ID PlaySound::selectSound() const {
    const float draw = static_cast<float>(sys::Random::next32() % 100) * 0.01f;
    const int r = static_cast<int>(draw * static_cast<float>(variants.size()));
    return variants[static_cast<size_t>(r)];
}
