#pragma once
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/RiverLooks.h"

// What the fish collects: stars and orange stars, each power-up as a badge with its own symbol, the
// power-up's ring and the boost's arrows; false for a look that is none of these.
class PickupPictures {
public:
    static bool paint(Pen& pen, const RiverLooks::Look& look);
};
