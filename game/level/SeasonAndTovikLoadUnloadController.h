#pragma once
#include "game/core/Singleton.h"

// Asks the season and the character together whether the art must change, and commits both.
class SeasonAndTovikLoadUnloadController : public Singleton<SeasonAndTovikLoadUnloadController> {
public:
    bool need_update() const;
    void ntf_did_update();
};
