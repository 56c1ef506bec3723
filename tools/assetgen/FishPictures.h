#pragma once
#include "tools/assetgen/Pen.h"
#include "tools/assetgen/RiverLooks.h"

// The fish seen from above, head up the river, and what it wears: one picture per look of its sheet,
// drawn about the pen's origin in HD pixels. `type` picks the character (0 the orange one, 1 the blue one).
class FishPictures {
public:
    static void paint(Pen& pen, const RiverLooks::Look& look, int type);
    // The fish's body alone at the pen's place, swaying its tail by `sway` degrees.
    static void body(Pen& pen, int type, float sway, Rgba tint, float tintShare);
    // Two eyes on the head: pupils looking by (lookX, lookY), `open` from 0 (shut) to 1.
    static void eyes(Pen& pen, float lookX, float lookY, float open);
};
