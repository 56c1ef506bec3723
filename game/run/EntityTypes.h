/*
 * Numbers the kinds of entity a spawn request can name, without gaps from 0, so ET_COUNT is also
 * their number and a valid type is at least 0 and below it.
 */
#pragma once

struct ENTITY_TYPES {
    enum types : int {
        ET_MISSION_COMPLETED = 0,
        ET_TRANSACTION = 1,
        ET_ANIMATION = 2,
        ET_DISTANCE = 3,
        ET_TUTORIAL_SWIPE_TO_JUMP = 4,
        ET_TUTORIAL_SWIPE_TO_DIVE = 5,
        ET_TUTORIAL_ARROW_JUMP = 6,
        ET_TUTORIAL_ARROW_DIVE = 7,
        ET_TUTORIAL_TILT = 8,
        ET_TUTORIAL_YOU_ARE_READY = 9,
        ET_TUTORIAL_AGAIN = 10,
        ET_TUTORIAL_USE_STARS_IN_SHOP = 11,
        ET_STATS_BANNER = 12,
        ET_DEBUG_INFO = 13,
        ET_PIRANHIA_IS_NOCKED_OUT = 14,
        ET_COUNT // 15: the first value that is not a type
    };
};
