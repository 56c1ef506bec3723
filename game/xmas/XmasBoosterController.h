#pragma once
#include <algorithm>
#include <vector>

#include "game/core/Singleton.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDayDef.h"

// The advent boosters: buying units, taking one of every stocked slot when a new advent run starts,
// and the boosters active in that run.
class XmasBoosterController : public Singleton<XmasBoosterController> {
public:
    // One unit of the chosen day's slot; a short balance shows the price and buys nothing.
    bool request_buy_booster(BOOSTER_SLOT::TYPE slot);
    // 0 with a warning for a day or offer that does not exist.
    int get_default_number_booster(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    void ntf_start_game();
    bool isBoosterActive(BOOSTER::TYPE booster) const {
        return std::find(activeBoosters.begin(), activeBoosters.end(), booster) != activeBoosters.end();
    }
    // Removes one entry of the booster.
    void ntf_useBooster(BOOSTER::TYPE booster);
    // A newly chosen day starts without the last run's boosters.
    void ntf_xmas_day_chosen() { activeBoosters.clear(); }
    void writeDbg() const;

protected:
    // Filled when an advent run starts.
    std::vector<BOOSTER::TYPE> activeBoosters;
};
