#pragma once
#include "game/core/Singleton.h"
#include "game/missions/MissionDef.h"
#include "game/shop/ShopDef.h"

// Knows which mission types each happening of the game advances or resets, and sends the counts to the
// missions of the current mode: the advent day's while the advent runs, otherwise the regular slots.
class MissionEventController : public Singleton<MissionEventController> {
public:
    virtual ~MissionEventController() = default;

    void ntf_star_normal_collected(int n);
    void ntf_star_orange_collected();
    void ntf_swimmed_meters(int n);
    void ntf_swimmed_meters_no_hit_banks(int n);
    void ntf_swimmed_meters_slide_banks(int n);
    void ntf_combo_interrupted();
    void ntf_hit_banks();
    void ntf_tovik_jump();
    void ntf_tovik_dive();
    void ntf_powerup_pickup_rocket();
    void ntf_powerup_pickup_shield();
    void ntf_powerup_pickup_magnet();
    void ntf_powerup_pickup_superstar();
    // Virtual so that a test can count the smashes that reach the missions.
    virtual void ntf_destructive_powerup_destroy_obstacle();
    void ntf_continue_bought_when_gameover();
    void ntf_bought_shop_item(ShopDef::SHOP_ITEM_TYPE item);
    // Counts the run's distance, the cause of death and a run without jumps or dives.
    void ntf_tovik_die();

    // Heard, but no mission counts them.
    void ntf_got_x_stars_in_a_row(int) {}
    void ntf_slide_banks_interrupted() {}
    // Virtual so that a test can watch the obstacles' pass bookkeeping reach the missions.
    virtual void ntf_tovik_jump_over_obstacle() {}
    virtual void ntf_tovik_dive_under_obstacle() {}
    void ntf_powerup_pickup_shrink() {}
    void ntf_powerup_pickup_destructive() {}
    void reset() {}

    // The mode is asked for every single type.
    void increaseEventCount(MissionDef::MISSION_TYPE type, int n);
    void resetEvent(MissionDef::MISSION_TYPE type);

    // The happenings that count, in the order of the table they index.
    enum EVENT : int {
        STAR_NORMAL,
        STAR_ORANGE,
        SWIMMED,
        SWIMMED_NO_HIT_BANKS,
        SWIMMED_SLIDE_BANKS,
        COMBO_INTERRUPTED,
        HIT_BANKS,
        JUMP,
        DIVE,
        PICKUP_ROCKET,
        PICKUP_SHIELD,
        PICKUP_MAGNET,
        PICKUP_SUPERSTAR,
        DESTROY_OBSTACLE,
        CONTINUE_WHEN_GAMEOVER,
        NUM_EVENTS
    };

private:
    void relay(EVENT event, int n);
};
