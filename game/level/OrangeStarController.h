#pragma once
#include "game/core/Singleton.h"

// The run's orange stars.
class OrangeStarController : public Singleton<OrangeStarController> {
public:
    void reset() {}
};
