#pragma once
#include "game/core/Singleton.h"

// The new run's reset hook; it has nothing to reset.
class Hack : public Singleton<Hack> {
public:
    void reset() {}
};
