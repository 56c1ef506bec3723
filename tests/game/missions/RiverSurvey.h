#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/level/ObstaclesTypes.h"

namespace eng {
class TileMapNode;
}

// What the shipped river holds, read as the game reads it: a level script's stages from the checkpoint
// definitions, each candidate's object layer through the spawner's own parsing of the generated map.
class RiverSurvey {
public:
    // One spawn record of a piece, in tiles from the piece's bottom-left corner.
    struct Thing {
        float x;
        float y;
        OBSTACLES_TYPES::OBSTACLES_TYPE type;
        bool obstacle;     // false for the triggers (zoom, speed, sound)
        float extraSpeed;  // what a speed trigger adds to the run's speed for good
    };
    struct Piece {
        std::string file;
        int layer;
        float rows;
        std::vector<Thing> things;
    };
    struct Stage {
        std::string name;
        std::vector<const Piece*> candidates;
    };
    struct Script {
        std::vector<Stage> stages;
        int loopBegin;
    };

    ~RiverSurvey();

    // The script a run of that checkpoint plays, without the head start's bridge.
    Script script(int checkpoint);

private:
    const Piece* piece(const std::string& file, int layer);
    eng::TileMapNode* map(const std::string& file);

    std::map<std::pair<std::string, int>, Piece> pieces;
    std::map<std::string, eng::TileMapNode*> maps;
};
