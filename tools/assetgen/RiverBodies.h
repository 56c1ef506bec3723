#pragma once
#include <vector>

// The collision circles that an obstacle brings, in tiles from its spawn point, with the heights they
// block: what the path search of the river's layers tests the fish against.
class RiverBodies {
public:
    enum Height { Under = 1, Surface = 2, Above = 4 };
    struct Circle {
        float dx, dy, radius;
        int heights;     // a mask of `Height`
        float driftRate; // downstream per frame, in screen heights
    };
    // By obstacle type; nothing for pickups, decoration and encounters: none of them stops the fish.
    static std::vector<Circle> of(int obstacleType);
    // By the spawn id of a map's tile; nothing for a trigger.
    static std::vector<Circle> ofSpawn(int spawnId);
};
