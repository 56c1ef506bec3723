/*
 * Picks a plant's picture in the sheet above the water by its type: an offset of 4 from the first
 * gives frame 59, types outside the range 62.
 */
#include "game/level/Obstacle_vegetation.h"

namespace {
using OT = OBSTACLES_TYPES;
const int kFrames[] = {68, 69, 70, 58, 59, 60, 61};
const int kOtherFrame = 62;

int frameOf(OT::OBSTACLES_TYPE t) {
    return t >= OT::OBSTACLES_VEGETATION_1 && t <= OT::OBSTACLES_VEGETATION_7 ? kFrames[t - OT::OBSTACLES_VEGETATION_1]
                                                                              : kOtherFrame;
}
} // namespace

Obstacle_vegetation::Obstacle_vegetation(OT::OBSTACLES_TYPE type)
    : ObstacleBody("Obstacle_vegetation", type, TextureSheet_obstacles::SHEET_ABOVE, frameOf(type), 0) {}
