/*
 * Handles an orange star in two steps, pickup and arrival at the counter, which share only the
 * running count.
 */
#include "game/level/OrangeStarController.h"

#include <iostream>

#include "game/core/SoundController.h"
#include "game/level/SpriteEffectController.h"
#include "game/missions/InfoCollector.h"
#include "game/run/Stars.h"

namespace {
const int kPopupGotOrangeStar = 2;
const int kSoundCollectOrangeStar = 2;
} // namespace

void OrangeStarController::ntf_got_orange_star_state1() {
    // Computed before the count goes up: the first star gives 10, the second 20.
    const int value = 10 * (count + 1);
    ++count;
    SpriteEffectController::I()->spawnEffect(kPopupGotOrangeStar, eng::Point(0, 0), 0.f, value);
    SoundController::I()->request_playSound(kSoundCollectOrangeStar, false, 1.f);
    InfoCollector::I()->ntf_star_normal_collected(value);
}

void OrangeStarController::ntf_got_orange_star_state2() {
    std::cout << " ntf_got_orange_star_state2 : " << std::endl;
    // With two stars picked up, an arrival pays 20.
    Stars::I()->ntf_gotNewStar(count * 10);
}
