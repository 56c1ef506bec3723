#pragma once
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/RiverLooks.h"

// What the river carries, seen from above, in the season's colours (0 summer, 1 autumn, 2 winter): rocks
// and cliffs, logs and their flames, bridges, piranhas, plants, signs, waves, splashes and the warnings
// at the screen's edge. `w` and `h` are the frame's size: the bridge's pieces fill theirs to join.
class ObstaclePictures {
public:
    static void paint(Pen& pen, const RiverLooks::Look& look, int season, float w, float h);
};
