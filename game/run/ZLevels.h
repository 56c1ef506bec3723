#pragma once

// Depths of the character's sheet among the obstacle layers (under 1, surface 3, above 6).
struct Z_LEVELS {
    enum LEVEL : int { Z_DIVE = 2, Z_SWIM = 4, Z_JUMP = 5 };
};
