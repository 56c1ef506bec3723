#pragma once
#include "game/core/Singleton.h"
#include "game/missions/MissionDef.h"
#include "game/shop/ShopDef.h"

// Knows which mission types each happening of the game advances or resets, and sends the counts to the
// missions of the current mode: the advent day's while the advent runs, otherwise the regular slots.
class MissionEventController : public Singleton<MissionEventController> {
public:
    // The happenings are virtual so that tests can record what reaches the missions.
    virtual ~MissionEventController() = default;

    virtual void ntf_star_normal_collected(int n);
    virtual void ntf_star_orange_collected();
    virtual void ntf_swimmed_meters(int n);
    virtual void ntf_swimmed_meters_no_hit_banks(int n);
    virtual void ntf_swimmed_meters_slide_banks(int n);
    virtual void ntf_combo_interrupted();
    virtual void ntf_hit_banks();
    virtual void ntf_tovik_jump();
    virtual void ntf_tovik_dive();
    virtual void ntf_powerup_pickup_rocket();
    virtual void ntf_powerup_pickup_shield();
    virtual void ntf_powerup_pickup_magnet();
    virtual void ntf_powerup_pickup_superstar();
    virtual void ntf_destructive_powerup_destroy_obstacle();
    virtual void ntf_continue_bought_when_gameover();
    virtual void ntf_bought_shop_item(ShopDef::SHOP_ITEM_TYPE item);
    // Counts the run's distance, the cause of death and a run without jumps or dives.
    virtual void ntf_tovik_die();

    // Heard, but no mission counts them.
    virtual void ntf_got_x_stars_in_a_row(int) {}
    virtual void ntf_slide_banks_interrupted() {}
    virtual void ntf_tovik_jump_over_obstacle() {}
    virtual void ntf_tovik_dive_under_obstacle() {}
    virtual void ntf_powerup_pickup_shrink() {}
    virtual void ntf_powerup_pickup_destructive() {}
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
