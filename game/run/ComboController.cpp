/*
 * Counts stars picked up within a time window and rewards every fifth one. A pickup restarts the
 * window and raises the count before the row check and the sound, since both read it. update()
 * runs the window down and clears the count once it closes.
 */
#include "game/run/ComboController.h"

#include <algorithm>

#include "game/core/SoundController.h"
#include "game/level/SpriteEffectController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/ComboPoints.h"
#include "game/run/TovikController.h"
#include "game/services/GameCenterInfoController.h"

namespace {

const int kStarsPerRow = 5;
const int kPointsPerRow = 50;
const int kUpdatesToNextStar = 30;
const int kAchievementStars = 100;

// By completed row, the last row standing for every later one: the sound of a star that completes
// a row, and of any other star.
struct CollectSounds {
    SOUND_ID rowDone;
    SOUND_ID star;
};
const CollectSounds kCollectSounds[] = {{3, 9}, {3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {8, 15}};
const int kLastSoundRow = static_cast<int>(sizeof(kCollectSounds) / sizeof(kCollectSounds[0])) - 1;

} // namespace

void ComboController::ntf_pickupStar() {
    running = 1;
    timer = kUpdatesToNextStar;
    ++count;
    evalCombo();
    playCollectSound();
    if (count == kAchievementStars) GameCenterInfoController::I()->ntf_got_100_stars_in_a_row();
}

// Rewards grow with the row: the tenth star reports a combo of 10 and earns 100 points, on top of
// the 50 from the fifth.
void ComboController::evalCombo() {
    if (count % kStarsPerRow != 0) return;
    const int row = count / kStarsPerRow;
    InfoCollector::I()->ntf_combo(row * kStarsPerRow);
    ComboPoints::I()->ntf_gotComboPoints(row * kPointsPerRow);
    TovikController::I()->ntf_combo_row();
    SpriteEffectController::I()->spawnEffect(0, eng::Point(0, 0), 0, row * kStarsPerRow);
    SpriteEffectController::I()->spawnEffect(1, eng::Point(0, 0), 0, row * kPointsPerRow);
}

// The pitch rises by 0.03 a star from the second star of the second row on.
void ComboController::playCollectSound() {
    const int row = getCurComboRow();
    const int k = getCurStarInCurComboRow();
    // Star 4 is still in row 0 and plays 9; star 5 makes row 1 with k at 0 and plays 3.
    const CollectSounds& sounds = kCollectSounds[std::min(row, kLastSoundRow)];
    float pitch = 1.f;
    if (k != 0 && row > 0) {
        // Each row adds four steps, as its completing star keeps pitch 1. Star 7 (row 1, k 2)
        // gives 1.03 and star 11 (row 2, k 1) gives 1.12.
        pitch = 1.f + 0.03f * static_cast<float>(4 * row + k - 5);
        TovikController::I()->ntf_tovik_doing_combo();
    }
    SoundController::I()->request_playSound(k == 0 ? sounds.rowDone : sounds.star, false, pitch);
}

void ComboController::update() {
    if (running != 1) return;
    // Tests the value before the decrement: 30 down to 0 let 31 updates pass, and the next one
    // sees -1.
    if (timer-- >= 0) return;
    running = 0;
    count = 0;
    InfoCollector::I()->ntf_combo_interrupted();
    TovikController::I()->ntf_tovik_doing_combo_ended();
}
