/*
 * Picks a sign's picture by its type: an offset of 1 from the first sign gives frame 65, types
 * outside the range 62.
 */
#include "game/level/Obstacle_sign.h"

namespace {
using OT = OBSTACLES_TYPES;
const int kFrames[] = {63, 65, 64};
const int kOtherFrame = 62;

int frameOf(OT::OBSTACLES_TYPE t) {
    return t >= OT::OBSTACLES_SIGN_1 && t <= OT::OBSTACLES_SIGN_3 ? kFrames[t - OT::OBSTACLES_SIGN_1] : kOtherFrame;
}
} // namespace

Obstacle_sign::Obstacle_sign(OT::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_sign", type, TextureSheet_obstacles::SHEET_UNDER, frameOf(type), 0) {}
