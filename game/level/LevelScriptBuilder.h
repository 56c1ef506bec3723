#pragma once
#include <string_view>

#include "game/level/LevelScript.h"

// Appends level scripts written as data to TileMapBookKeeping, stage by stage, exactly as a script
// written out in calls would: open the stage, add each candidate, archive it, and set the loop point
// where the loop mark stands.
class LevelScriptBuilder {
public:
    static void append(const LevelScript& script);

private:
    struct Stage {
        const char* name;
        std::string_view candidates;
    };

    // The stage at a position (from 1) of a script, following references to other scripts.
    static bool findStage(const LevelScript& script, int position, int depth, Stage* stage);
    static void appendStage(const Stage& stage);
    static void appendCandidates(std::string_view token);
};
