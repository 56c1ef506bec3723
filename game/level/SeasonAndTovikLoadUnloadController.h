#pragma once
#include "game/core/Singleton.h"

// Asks the season and the character type together whether the art must be loaded again.
class SeasonAndTovikLoadUnloadController : public Singleton<SeasonAndTovikLoadUnloadController> {
public:
    // Both are asked.
    bool need_update();
    void ntf_did_update();
};
