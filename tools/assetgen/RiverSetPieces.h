#pragma once
#include <vector>

// The river's vocabulary of set pieces: small arrangements of obstacles across the water, each a few
// strokes laid out from the set piece's lowest row up. A set piece leaves one way through, a gap the
// designer places, or asks for a jump or a dive over or under a row across the whole water.
class RiverSetPieces {
public:
    enum Fill {
        Across,    // every `spacing` tiles from bank to bank
        Staggered, // the same, shifted by half the spacing
        Gap,       // across, leaving the set piece's gap free
        GapLeft,   // across, the gap at the left bank
        GapRight,  // across, the gap at the right bank
        InGap,     // one, in the middle of the gap
        Middle,    // one, in the middle of the water
        Banks,     // one at either bank
    };
    struct Stroke {
        int row; // above the set piece's lowest row
        int id;  // the spawn id
        Fill fill;
        int spacing;
    };
    // Where a set piece belongs: anywhere its difficulty allows, more often where the scripts ask for
    // piranhas, or only in the tutorial's lessons.
    enum Use { Anywhere, Piranhas, Lesson };
    struct SetPiece {
        const char* name;
        float fromDifficulty; // 0 to 1
        int rows;
        Use use;
        std::vector<Stroke> strokes;
    };

    static const std::vector<SetPiece>& all();
};
