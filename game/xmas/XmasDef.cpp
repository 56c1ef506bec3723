/*
 * Builds the definitions of the advent days and hands them out by day index. The constructor fills
 * the map in three passes over kDays: the first creates an entry with its localized titles and
 * character, the next two add missions and booster offers to entries that must already exist. The
 * getter and the two setters share one lookup, which warns and gives null for a day without an
 * entry, so the setters drop their data there and a caller of the getter has to check.
 */
#include "game/xmas/XmasDef.h"

#include "game/core/UtilityController.h"

namespace {

struct Offer {
    int type;
    int price;
    int freeCount;
};

struct DayRow {
    TOVIKTYPE::TYPE character;
    // The index in both arrays is the slot, so the order within a row counts: in the first row
    // slot 0 gets mission 111 and booster 5 at price 300 with 3 free.
    int missions[3];
    Offer offers[3];
};

// December 1st to 25th: character, missions of slots 0-2, offers of slots 0-2 (booster / price / free).
const DayRow kDays[XMAS_DAY::NUM_DAYS] = {
    {TOVIKTYPE::TOVIK, {111, 125, 134}, {{5, 300, 3}, {3, 200, 0}, {9, 100, 3}}},
    {TOVIKTYPE::TOVIK, {113, 137, 100}, {{5, 300, 0}, {3, 200, 0}, {10, 100, 0}}},
    {TOVIKTYPE::TOVIK, {115, 116, 137}, {{8, 150, 1}, {7, 200, 1}, {2, 250, 0}}},
    {TOVIKTYPE::TOVIK, {122, 117, 137}, {{8, 200, 3}, {5, 300, 1}, {10, 100, 3}}},
    {TOVIKTYPE::TOVIK, {118, 132, 99}, {{9, 150, 1}, {12, 75, 1}, {5, 300, 1}}},
    {TOVIKTYPE::TOVIK, {130, 121, 122}, {{12, 100, 1}, {6, 200, 1}, {5, 300, 1}}},
    {TOVIKTYPE::DAROR, {113, 124, 125}, {{7, 200, 3}, {9, 250, 1}, {12, 100, 1}}},
    {TOVIKTYPE::TOVIK, {126, 127, 128}, {{6, 200, 3}, {7, 150, 1}, {5, 300, 1}}},
    {TOVIKTYPE::TOVIK, {101, 129, 125}, {{0, 200, 0}, {11, 100, 1}, {7, 200, 1}}},
    {TOVIKTYPE::TOVIK, {104, 125, 120}, {{5, 300, 0}, {9, 150, 1}, {3, 200, 0}}},
    {TOVIKTYPE::TOVIK, {131, 106, 105}, {{9, 200, 1}, {12, 100, 1}, {7, 200, 0}}},
    {TOVIKTYPE::TOVIK, {119, 133, 134}, {{5, 300, 0}, {11, 150, 0}, {10, 150, 0}}},
    {TOVIKTYPE::TOVIK, {135, 125, 136}, {{8, 150, 2}, {9, 200, 0}, {7, 200, 2}}},
    {TOVIKTYPE::TOVIK, {137, 119, 103}, {{5, 300, 0}, {8, 200, 1}, {6, 200, 1}}},
    {TOVIKTYPE::TOVIK, {123, 138, 139}, {{9, 200, 1}, {10, 100, 1}, {3, 250, 0}}},
    {TOVIKTYPE::TOVIK, {140, 125, 103}, {{5, 300, 0}, {3, 200, 0}, {6, 200, 1}}},
    {TOVIKTYPE::DAROR, {133, 113, 142}, {{5, 300, 0}, {8, 200, 2}, {3, 250, 0}}},
    {TOVIKTYPE::TOVIK, {143, 134, 141}, {{5, 300, 0}, {9, 250, 1}, {7, 200, 1}}},
    {TOVIKTYPE::TOVIK, {125, 119, 138}, {{1, 300, 0}, {3, 300, 0}, {7, 200, 1}}},
    {TOVIKTYPE::TOVIK, {145, 146, 103}, {{9, 200, 2}, {5, 300, 0}, {8, 200, 0}}},
    {TOVIKTYPE::DAROR, {147, 125, 148}, {{6, 200, 0}, {0, 300, 0}, {9, 250, 0}}},
    {TOVIKTYPE::TOVIK, {112, 133, 149}, {{1, 300, 0}, {12, 100, 0}, {9, 250, 0}}},
    {TOVIKTYPE::TOVIK, {150, 138, 126}, {{5, 300, 0}, {6, 200, 1}, {2, 250, 0}}},
    {TOVIKTYPE::DAROR, {129, 125, 113}, {{9, 200, 1}, {8, 200, 1}, {6, 100, 1}}},
    {TOVIKTYPE::TOVIK, {120, 151, 137}, {{8, 200, 1}, {5, 300, 1}, {1, 250, 0}}},
};

// These casts do no range check, so the numbers in kDays have to be valid enumerator values
// already.
XMAS_DAY::type dayOf(int d) { return static_cast<XMAS_DAY::type>(d); }
MissionDef::MISSION_TYPE missionOf(int type) { return static_cast<MissionDef::MISSION_TYPE>(type); }
BOOSTER::TYPE boosterOf(const Offer& offer) { return static_cast<BOOSTER::TYPE>(offer.type); }

} // namespace

XmasDef::XmasDef() { init(); }

void XmasDef::init() {
    // The text pass comes first because only createDayDef makes map entries; run earlier, the
    // other two would find no day, write a warning for each one and lose their data.
    init_text();
    init_missions();
    init_boosters();
}

void XmasDef::init_text() {
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        // The keys count days from 1 while the index starts at 0: d = 0 reads
        // TXT__XMAS_DAY1_TITLE_A and TXT__XMAS_DAY1_TITLE_B.
        const std::string key = "TXT__XMAS_DAY" + std::to_string(d + 1);
        createDayDef(dayOf(d), services.getLocalizedString(key + "_TITLE_A"),
                     services.getLocalizedString(key + "_TITLE_B"), "", kDays[d].character);
    }
}

void XmasDef::init_missions() {
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        const int* m = kDays[d].missions;
        setMissions(dayOf(d), missionOf(m[0]), missionOf(m[1]), missionOf(m[2]));
    }
}

void XmasDef::init_boosters() {
    for (int d = 0; d < XMAS_DAY::NUM_DAYS; ++d) {
        const Offer* o = kDays[d].offers;
        // A row is stored slot by slot but the setter takes it kind by kind, so the values are
        // regrouped: for the first day types 5, 3, 9, then prices 300, 200, 100, then free counts
        // 3, 0, 3.
        setBoosters(dayOf(d), boosterOf(o[0]), boosterOf(o[1]), boosterOf(o[2]), o[0].price, o[1].price, o[2].price,
                    o[0].freeCount, o[1].freeCount, o[2].freeCount);
    }
}

// Looks up without inserting, where days[day] would add a null entry for an unknown day. The map
// keeps ownership of the result, and function only names the caller in the warning.
XmasDayDef* XmasDef::find(XMAS_DAY::type day, const char* function) {
    const auto found = days.find(day);
    if (found != days.end()) return found->second.get();
    UtilityController::I()->writeWarning("XmasDef::", function, "daydef is null");
    return nullptr;
}

XmasDayDef* XmasDef::getDayDef(XMAS_DAY::type day) { return find(day, "getDayDef"); }

void XmasDef::createDayDef(XMAS_DAY::type day, const std::string& titleA, const std::string& titleB,
                           const std::string& text, TOVIKTYPE::TYPE characterType) {
    // A second call for the same day destroys the old definition, and pointers that getDayDef
    // returned for it dangle.
    days[day] = std::make_unique<XmasDayDef>(titleA, titleB, text, characterType);
}

void XmasDef::setMissions(XMAS_DAY::type day, MissionDef::MISSION_TYPE m0, MissionDef::MISSION_TYPE m1,
                          MissionDef::MISSION_TYPE m2) {
    if (XmasDayDef* def = find(day, "setMissions")) def->setMissions(m0, m1, m2);
}

void XmasDef::setBoosters(XMAS_DAY::type day, BOOSTER::TYPE t0, BOOSTER::TYPE t1, BOOSTER::TYPE t2, int p0, int p1,
                          int p2, int f0, int f1, int f2) {
    if (XmasDayDef* def = find(day, "setBoosters")) def->setBoosters(t0, t1, t2, p0, p1, p2, f0, f1, f2);
}
