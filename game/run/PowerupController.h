#pragma once
#include "game/core/Singleton.h"

// Stand-in: the run's power-up steps are not kept here yet, so a changed inventory has nothing to re-read.
class PowerupController : public Singleton<PowerupController> {
public:
    void ntf_inventory_changed() {}
};
