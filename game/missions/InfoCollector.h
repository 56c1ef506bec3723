#pragma once
#include "game/core/Singleton.h"

// The relay of run events to the mission counters.
class InfoCollector : public Singleton<InfoCollector> {
public:
    void ntf_hit_river_bank() {}
};
