/*
 * Turns happenings of a run and of the shop into counts and resets for numbered mission types.
 * Plain happenings go through relay(), which looks up their row in a constant table, while
 * purchases and deaths have lookups of their own. Every count and reset then passes
 * increaseEventCount() or resetEvent(), which pick the advent or the regular controller at that
 * moment. Nothing is stored here between calls, so the order of calls matters only to the
 * receivers.
 */
#include "game/missions/MissionEventController.h"

#include <initializer_list>

#include "game/core/UtilityController.h"
#include "game/missions/InfoCollector.h"
#include "game/missions/MissionController.h"
#include "game/run/Miles.h"
#include "game/run/TovikController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasMissionController.h"

namespace {

using Types = std::initializer_list<int>;

// A type counted in one row and reset in another needs an unbroken stretch: 72 grows with
// SWIMMED_NO_HIT_BANKS and is reset by HIT_BANKS, 31 grows with SWIMMED and is reset by a normal
// star. The lists refer to their numbers without owning them, which works because the tables are
// constants that last as long as the program.
struct EventRow {
    Types counts;
    Types resets;
};

// By EVENT. The order of the types is the order in which they complete, and so of their banners.
const EventRow kEvents[MissionEventController::NUM_EVENTS] = {
    {{121, 128, 147, 114, 131, 137, 141, 146, 95, 9,  12, 15, 30, 18, 19, 20, 21,
      22,  23,  24,  25,  26,  27,  28,  29, 11, 14, 17, 48, 43, 44, 45, 46, 47},
     {31, 32, 33, 34, 35, 36}},
    {{112, 122, 125, 139, 37, 38, 39, 40, 41, 42}, {}},
    {{98, 111, 119, 120, 126, 130, 132, 10, 13, 16, 31, 32, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54, 55}, {}},
    {{116, 143, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}, {}},
    {{118, 129, 140, 148, 82, 83, 84, 85, 86, 87, 88, 89, 90}, {}},
    {{}, {121, 128, 147, 11, 14, 17, 48, 43, 44, 45, 46, 47}},
    {{}, {116, 143, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81}},
    {{115, 133, 150, 151, 96, 60, 61, 62, 63, 64, 70}, {}},
    {{134, 138, 144, 97, 65, 66, 67, 68, 69, 71}, {}},
    {{107, 127}, {}},
    {{108, 124, 136}, {}},
    {{110, 145}, {}},
    {{109, 117, 135, 142}, {}},
    {{153}, {}},
    {{57}, {}},
};

// A type may stand in several rows: 58 advances with any of nine items, 56 with either head start.
struct ItemRow {
    int item;
    Types counts;
};

// Items not listed count nothing.
const ItemRow kItems[] = {
    {ShopDef::POWERUP_ROCKET, {58, 59}},       {ShopDef::POWERUP_MAGNET, {58, 59}},
    {ShopDef::POWERUP_SUPERSTAR, {58, 59}},    {ShopDef::POWERUP_SHIELD, {58, 59}},
    {ShopDef::ABILITY_DOUBLE_JUMP, {58, 59}},  {ShopDef::ABILITY_DOUBLE_DIVE, {58, 59}},
    {ShopDef::ABILITY_SIDESTEP, {58, 59}},     {ShopDef::POWERUP_SHRINK, {58, 59}},
    {ShopDef::POWERUP_DESTRUCTIVE, {58, 59, 152}}, {ShopDef::UTILITY_HEADSTART, {56}},
    {ShopDef::UTILITY_HEADSTART_MEGA, {56}},   {ShopDef::UTILITY_CONTINUE, {57}},
};

// By cause of death, 0 to 5.
const int kDeathTypes[] = {101, 102, 104, 103, 99, 100};

// Both limits are inclusive: 599 metres still advance 113, 600 no longer do.
const int kShortRun = 599;
const int kRatherShortRun = 799;

MissionDef::MISSION_TYPE typeOf(int type) { return static_cast<MissionDef::MISSION_TYPE>(type); }

} // namespace

// The event indexes the table unchecked and must be below NUM_EVENTS. Only the counted types
// receive n, so happenings that merely reset pass 0. No type stands in both lists of one row, so a
// reset never undoes a count made by the same call.
void MissionEventController::relay(EVENT event, int n) {
    for (int type : kEvents[event].counts) increaseEventCount(typeOf(type), n);
    for (int type : kEvents[event].resets) resetEvent(typeOf(type));
}

// The three distance happenings share no types, so metres reported to one of them do not advance
// the missions of the other two.
void MissionEventController::ntf_star_normal_collected(int n) { relay(STAR_NORMAL, n); }
void MissionEventController::ntf_star_orange_collected() { relay(STAR_ORANGE, 1); }
void MissionEventController::ntf_swimmed_meters(int n) { relay(SWIMMED, n); }
void MissionEventController::ntf_swimmed_meters_no_hit_banks(int n) { relay(SWIMMED_NO_HIT_BANKS, n); }
void MissionEventController::ntf_swimmed_meters_slide_banks(int n) { relay(SWIMMED_SLIDE_BANKS, n); }
void MissionEventController::ntf_combo_interrupted() { relay(COMBO_INTERRUPTED, 0); }
void MissionEventController::ntf_hit_banks() { relay(HIT_BANKS, 0); }
void MissionEventController::ntf_tovik_jump() { relay(JUMP, 1); }
void MissionEventController::ntf_tovik_dive() { relay(DIVE, 1); }
void MissionEventController::ntf_powerup_pickup_rocket() { relay(PICKUP_ROCKET, 1); }
void MissionEventController::ntf_powerup_pickup_shield() { relay(PICKUP_SHIELD, 1); }
void MissionEventController::ntf_powerup_pickup_magnet() { relay(PICKUP_MAGNET, 1); }
void MissionEventController::ntf_powerup_pickup_superstar() { relay(PICKUP_SUPERSTAR, 1); }
void MissionEventController::ntf_destructive_powerup_destroy_obstacle() { relay(DESTROY_OBSTACLE, 1); }
void MissionEventController::ntf_continue_bought_when_gameover() { relay(CONTINUE_WHEN_GAMEOVER, 1); }

void MissionEventController::ntf_bought_shop_item(ShopDef::SHOP_ITEM_TYPE item) {
    // The loop runs on after a match, so a second row for the same item would add its types as
    // well.
    for (const ItemRow& row : kItems)
        if (row.item == item)
            for (int type : row.counts) increaseEventCount(typeOf(type), 1);
}

void MissionEventController::ntf_tovik_die() {
    const int metres = Miles::I()->getMiles();
    if (metres <= kShortRun) increaseEventCount(typeOf(113), 1);
    // The limits overlap: a run of 500 metres advances 113, 123 and 149, one of 700 only the last
    // two, one of 800 none.
    if (metres <= kRatherShortRun) {
        increaseEventCount(typeOf(123), 1);
        increaseEventCount(typeOf(149), 1);
    }
    const int cause = TovikController::I()->getStateOfDeath();
    // The table is not in numeric order: cause 2 gives 104 and cause 3 gives 103. A cause outside
    // it leaves a warning, and the checks below still run.
    if (cause >= 0 && cause < static_cast<int>(sizeof(kDeathTypes) / sizeof(kDeathTypes[0])))
        increaseEventCount(typeOf(kDeathTypes[cause]), 1);
    else
        UtilityController::I()->writeWarning("MissionEventController::", "ntf_tovik_die",
                                             "cause of death not recognized");
    // The two checks are independent, so a run with neither jump nor dive advances both 105 and
    // 106.
    if (InfoCollector::I()->getTotalNumJump() == 0) increaseEventCount(typeOf(105), 1);
    if (InfoCollector::I()->getTotalNumDive() == 0) increaseEventCount(typeOf(106), 1);
}

// The type is passed on unfiltered, so regular types also go to the advent controller while the
// advent is active.
void MissionEventController::increaseEventCount(MissionDef::MISSION_TYPE type, int n) {
    if (XmasController::I()->isActive())
        XmasMissionController::I()->ntf_mission_event_change(type, n);
    else
        MissionController::I()->ntf_mission_event_change(type, n);
}

// Has to choose the controller as increaseEventCount() does, or a reset would miss the missions
// that received the counts.
void MissionEventController::resetEvent(MissionDef::MISSION_TYPE type) {
    if (XmasController::I()->isActive())
        XmasMissionController::I()->request_reset_event_mission(type);
    else
        MissionController::I()->request_reset_event_mission(type);
}
