#pragma once
#include <array>
#include <vector>

#include "tests/game/missions/RiverSurvey.h"

// What a steered fish can take from the river, counted by what the goals count.
//
// The model of the fish: it swims up the river at the pace the run has reached and steers across at the
// tilt's full sideways speed (0.75 tile a frame); it takes a pickup its circle (0.65 tile) touches, whose own
// circle is 0.35 tile; it can jump or dive in time for a star above or under the surface (heights are not a
// limit to a path). Obstacles are not in its way: the river's own path search proves every layer passable.
struct RiverYield {
    enum Count {
        RockDeaths,  // rocks, cliffs and blockers kill as rocks
        LogDeaths,   // plain logs
        FireDeaths,  // burning logs
        BridgeDeaths,
        PiranhaDeaths,
        NetDeaths,   // the chaser's encounters, whose net catches the fish
        FixedMagnets,
        AdventRockets,
        AdventShields,
        AdventMagnets,
        AdventSuperstars,
        ShopPointsA,      // spawn point 3 of the shop's power-ups: superstar, shield or destructive at step 1
        DestroyedByGlove, // what a destructive power-up taken at a point A smashes while it lasts (step 1)
        NumCounts
    };

    int stars = 0;        // star value on the best path: 1 a star, 10 at least an orange one
    int surfaceStars = 0; // the same for a fish that never jumps nor dives
    int oranges = 0;      // orange stars on the path that takes the most of them
    int longestCombo = 0; // stars taken one after another, each within the combo's 31 frames
    std::array<int, NumCounts> counts{};

    // What one piece holds for a fish swimming at the given pace (tiles a frame).
    static RiverYield ofPiece(const RiverSurvey::Piece& piece, float tilesPerFrame);
    // What every candidate gives: the least of each count.
    static RiverYield least(const std::vector<RiverYield>& yields);
};
