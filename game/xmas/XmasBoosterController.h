#pragma once
#include <algorithm>
#include <vector>

#include "game/core/Singleton.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDayDef.h"

// The advent boosters: so far the free count a day's offer starts with and the run's active boosters.
class XmasBoosterController : public Singleton<XmasBoosterController> {
public:
    // 0 with a warning for a day or offer that does not exist.
    int get_default_number_booster(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    bool isBoosterActive(BOOSTER::TYPE booster) const {
        return std::find(activeBoosters.begin(), activeBoosters.end(), booster) != activeBoosters.end();
    }
    // Takes the first booster of that type off the run's list; warns when there is none.
    void ntf_useBooster(BOOSTER::TYPE booster);

protected:
    // Filled when an advent run starts.
    std::vector<BOOSTER::TYPE> activeBoosters;
};
