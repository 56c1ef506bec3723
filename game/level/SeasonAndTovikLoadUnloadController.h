#pragma once
#include "game/core/Singleton.h"

// Makes a season or character chosen in the menus the current one.
class SeasonAndTovikLoadUnloadController : public Singleton<SeasonAndTovikLoadUnloadController> {
public:
    void ntf_did_update() {}
};
