#pragma once
#include "game/core/Singleton.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDayDef.h"

// The advent boosters: so far only the free count a day's offer starts with.
class XmasBoosterController : public Singleton<XmasBoosterController> {
public:
    // 0 with a warning for a day or offer that does not exist.
    int get_default_number_booster(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    // No booster is applied to a run yet.
    bool isBoosterActive(BOOSTER::TYPE) const { return false; }
};
