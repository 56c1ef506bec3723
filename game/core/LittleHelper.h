#pragma once
#include "game/core/Singleton.h"

// The end of the run's frame calls this hook; it has nothing to do.
class LittleHelper : public Singleton<LittleHelper> {
public:
    void update() {}
    // Prints the z of the three river layers of the obstacle sheet and of the character sheet to standard
    // output, for finding out why something is drawn in front of the fish.
    void writeZLevelInfo();
};
