/*
 * Passes gameplay events on to MissionEventController, mostly one call for one call. The exception
 * is distance: a river bank hit is remembered in bankHit, and the next metre report uses it to
 * tell sliding along the bank from free swimming. A hit therefore has to be reported before the
 * metres it belongs to.
 */
#include "game/missions/InfoCollector.h"

#include "game/missions/MissionEventController.h"

namespace {
MissionEventController* events() { return MissionEventController::I(); }
} // namespace

void InfoCollector::reset() {
    // A hit left over from before the reset would otherwise turn the next metres into a bank
    // slide.
    bankHit = false;
    jumps = 0;
    dives = 0;
}

void InfoCollector::ntf_star_normal_collected(int n) { events()->ntf_star_normal_collected(n); }
void InfoCollector::ntf_star_orange_collected() { events()->ntf_star_orange_collected(); }

// Metres after a bank hit also count as swum without one: the hit has already reset those missions.
void InfoCollector::ntf_meters_swimmed(int n) {
    events()->ntf_swimmed_meters(n);
    events()->ntf_swimmed_meters_no_hit_banks(n);
    // After a hit, a report of 3 metres counts as 3 metres of sliding; a following report of 2
    // without a new hit interrupts the slide. A report of 0 without a hit interrupts nothing.
    if (bankHit)
        events()->ntf_swimmed_meters_slide_banks(n);
    else if (n > 0)
        events()->ntf_slide_banks_interrupted();
    // Each hit covers one report only, so a continuing slide needs a new hit before every report.
    // Several hits before one report count as one here.
    bankHit = false;
}

void InfoCollector::ntf_combo(int n) { events()->ntf_got_x_stars_in_a_row(n); }
void InfoCollector::ntf_combo_interrupted() { events()->ntf_combo_interrupted(); }

void InfoCollector::ntf_tovik_jump() {
    events()->ntf_tovik_jump();
    ++jumps;
}

void InfoCollector::ntf_tovik_dive() {
    events()->ntf_tovik_dive();
    ++dives;
}

void InfoCollector::ntf_tovik_jump_over_obstacle() { events()->ntf_tovik_jump_over_obstacle(); }
void InfoCollector::ntf_tovik_dive_under_obstacle() { events()->ntf_tovik_dive_under_obstacle(); }

void InfoCollector::ntf_hit_river_bank() {
    bankHit = true;
    events()->ntf_hit_banks();
}

void InfoCollector::ntf_powerup_pickup_rocket() { events()->ntf_powerup_pickup_rocket(); }
void InfoCollector::ntf_powerup_pickup_shield() { events()->ntf_powerup_pickup_shield(); }
void InfoCollector::ntf_powerup_pickup_magnet() { events()->ntf_powerup_pickup_magnet(); }
void InfoCollector::ntf_powerup_pickup_superstar() { events()->ntf_powerup_pickup_superstar(); }
void InfoCollector::ntf_powerup_pickup_shrink() { events()->ntf_powerup_pickup_shrink(); }
void InfoCollector::ntf_powerup_pickup_destructive() { events()->ntf_powerup_pickup_destructive(); }
void InfoCollector::ntf_gameover_continue_bought() { events()->ntf_continue_bought_when_gameover(); }

void InfoCollector::ntf_tovik_destroy_obstacle_using_destructive_powerup() {
    events()->ntf_destructive_powerup_destroy_obstacle();
}

void InfoCollector::ntf_bought_shop_item(ShopDef::SHOP_ITEM_TYPE item) { events()->ntf_bought_shop_item(item); }
