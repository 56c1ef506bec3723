#pragma once
#include "game/core/Singleton.h"

// A hook the game scene's load calls; it has nothing to set up.
class ControllerController : public Singleton<ControllerController> {
public:
    void initialize() {}
};
