#pragma once
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/RiverLooks.h"

// The chaser seen from above, facing up the river: in her canoe, on the bank and at the head start,
// dressed for the season (0 summer, 1 autumn, 2 winter) and in the colours of the character she chases.
class ChaserPictures {
public:
    static void paint(Pen& pen, const RiverLooks::Look& look, int type, int season);
};
