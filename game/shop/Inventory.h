#pragma once
#include <map>
#include <string>

#include "game/core/Divoduviv.h"
#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasDayDef.h"
#include "libs/GuiSystem2/Event.h"

// What the player owns: the purchase or upgrade count of every shop item type 0 to 18, and the advent
// challenge's progress. Every change is stored at once; the advent values live only in the store.
class Inventory : public Singleton<Inventory> {
public:
    // Also counts the default character and theme once more, at every creation.
    Inventory();

    // The first call creates a count of 0 for every type 0 to 18; later calls do nothing.
    void initialize();
    void loadPersistData();
    std::string getPersistKey(ShopDef::SHOP_ITEM_TYPE type);
    // Bought, upgraded or given: counts it, refreshes the run's steps, queues it for the missions, stores it
    // and reports it. A count stops at the int range.
    void ntf_shop_item_upgraded(ShopDef::SHOP_ITEM_TYPE type);
    // 0 for a type without a count (the utilities).
    int get_num_times_item_upgraded(ShopDef::SHOP_ITEM_TYPE type) const;
    void savePersistItem(ShopDef::SHOP_ITEM_TYPE type);
    void savePersist();

    // The theme presents: announce, then choose the theme (already owned, so free).
    void set_GotPresentAutomn();
    void set_GotPresentWinter();

    // The stored stock, or the offer's free count while none is stored.
    int booster_get_number(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    void booster_ntf_got_one(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    // An empty stock stays at 0, with a warning.
    void booster_ntf_use_one(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);

    void set_xmas_num_mission_accomplished(XMAS_DAY::type day, int count);
    int get_xmas_num_mission_accomplished(XMAS_DAY::type day);
    void set_xmas_achievment_unlocked(const std::string& name);
    bool get_xmas_achievment_unlocked(const std::string& name);
    void xmas_setGotAllAchievements();
    bool xmas_getGotAllAchievements();

    Event<bool> GotPresentAutomn;
    Event<bool> GotPresentWinter;

private:
    static std::string boosterKey(XMAS_DAY::type day, BOOSTER_SLOT::TYPE slot);
    static std::string missionKey(XMAS_DAY::type day);
    static std::string number(int n);

    Divoduviv store;
    bool countsCreated = false;
    std::map<ShopDef::SHOP_ITEM_TYPE, int> counts;
};
