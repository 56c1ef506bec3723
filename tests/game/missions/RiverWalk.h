#pragma once
#include <vector>

#include "game/level/TovikTypeController.h"
#include "tests/game/missions/RiverSurvey.h"
#include "tests/game/missions/RiverYield.h"

// The river one run meets: the script's stages in their order, on from the loop stage once the last one is
// used, up to a run's length. A stage is laid where the tallest of its candidates would put the next one (so
// nothing is counted nearer than a draw may bring it), and it yields what every one of its draws gives.
class RiverWalk {
public:
    struct Stretch {
        float fromMetres;
        float toMetres;
        RiverYield yield;
    };

    static const int kMetresPerTileTimes100 = 67; // a tile of river is 0.67 m

    RiverWalk(const RiverSurvey::Script& script, float runMetres, TOVIKTYPE::TYPE character);
    const std::vector<Stretch>& stretches() const { return walk; }

    // The river's pace, in tiles a frame, when a run has swum that far: the game's speed controller stepped
    // as the distance counter steps it, for that character, on the default 640 x 960 screen.
    static float tilesPerFrameAt(float metres, TOVIKTYPE::TYPE character);

private:
    std::vector<Stretch> walk;
};
