/*
 * Numbers the timed states; 0 to 8 double as row indexes of kSpecialCases, and SC_NONE lies
 * outside.
 */
#pragma once

// The fish's timed special states.
struct TOVIK_SPECIAL_CASES {
    enum type : int {
        SC_BOOST = 0,
        SC_ROCKET = 1,
        SC_HEADSTART = 2,
        SC_HEADSTART_MEGA = 3,
        SC_SHIELD = 4,
        SC_MAGNET = 5,
        SC_SUPERSTAR = 6,
        SC_SHRINK = 7,
        SC_DESTRUCTIVE = 8,
        SC_NONE = 10
    };
};
