/*
 * Looks up a frame's displacement, with 0 for frames that have none.
 */
#include "game/level/CustomDispAnimation.h"

float CustomDispAnimation::getDisp(int i) const {
    const auto index = static_cast<unsigned>(i);
    return index < disps.size() ? disps[index] : 0.f;
}
