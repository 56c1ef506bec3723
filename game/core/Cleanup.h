#pragma once
#include "game/core/Singleton.h"

// Tears a running game down so that the next game scene builds its controllers afresh.
class Cleanup : public Singleton<Cleanup> {
public:
    void cleanupRunningGame3();
};
