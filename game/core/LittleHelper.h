#pragma once
#include "game/core/Singleton.h"

// The end of the run's frame calls this hook; it has nothing to do.
class LittleHelper : public Singleton<LittleHelper> {
public:
    void update() {}
};
