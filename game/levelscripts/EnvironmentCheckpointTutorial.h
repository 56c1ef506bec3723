#pragma once
#include "game/core/Singleton.h"

// The tutorial's river: the lessons from the active tutorial stage on, then the end piece for ever.
class EnvironmentCheckpointTutorial : public Singleton<EnvironmentCheckpointTutorial> {
public:
    void generate();
    // The script from a tutorial stage (0 tilt, 1 jump, 2 dive, 3 end); any other stage adds nothing.
    void generateFrom(int stage);

    void createCheckpoint_tilt();
    void createCheckpoint_jump();
    void createCheckpoint_dive();
    void createCheckpoint_end();

private:
};
