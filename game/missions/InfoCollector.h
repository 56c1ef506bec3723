#pragma once
#include "game/core/Singleton.h"
#include "game/shop/ShopDef.h"

// The one entry of the game's happenings into the missions. Keeps three facts of the run: whether a bank
// was hit since the last distance report, and how many jumps and dives were started.
class InfoCollector : public Singleton<InfoCollector> {
public:
    void reset();

    void ntf_star_normal_collected(int n);
    void ntf_star_orange_collected();
    // Splits the metres into swum, swum without a bank hit and slid along a bank.
    void ntf_meters_swimmed(int n);
    void ntf_combo(int n);
    void ntf_combo_interrupted();
    void ntf_tovik_sidestep() {}
    void ntf_tovik_jump();
    void ntf_tovik_dive();
    void ntf_tovik_jump_over_obstacle();
    void ntf_tovik_dive_under_obstacle();
    void ntf_hit_river_bank();
    void ntf_powerup_pickup_rocket();
    void ntf_powerup_pickup_shield();
    void ntf_powerup_pickup_magnet();
    void ntf_powerup_pickup_superstar();
    void ntf_powerup_pickup_shrink();
    void ntf_powerup_pickup_destructive();
    void ntf_gameover_continue_bought();
    void ntf_tovik_destroy_obstacle_using_destructive_powerup();
    void ntf_bought_shop_item(ShopDef::SHOP_ITEM_TYPE item);

    unsigned getTotalNumJump() const { return jumps; }
    unsigned getTotalNumDive() const { return dives; }
    void writeDbg() const {}

private:
    bool bankHit = false;
    unsigned jumps = 0;
    unsigned dives = 0;
};
