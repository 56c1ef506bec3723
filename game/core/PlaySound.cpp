#include "game/core/PlaySound.h"

#include "game/core/UtilityController.h"
#include "runtime/system/Random.h"

namespace {
const SOUND_ID kRefusedSound = 145;
}

PlaySound::PlaySound(SOUND_ID first, int delay) : delay(delay), variants{first} {}

SOUND_ID PlaySound::selectSound() const {
    const int n = static_cast<int>(variants.size());
    if (n <= 0) {
        UtilityController::I()->writeWarning("PlaySound::", "selectSound", "mSounds.size() <= 0");
        return kRefusedSound;
    }
    const float draw = static_cast<float>(sys::Random::next32() % 100) * 0.01f;
    const int r = static_cast<int>(draw * static_cast<float>(n) + 0.f);
    if (r < 0 || r >= n) {
        UtilityController::I()->writeWarning("PlaySound::", "selectSound", "r<0 || r>= mSounds.size()");
        return kRefusedSound;
    }
    return variants[static_cast<size_t>(r)];
}
