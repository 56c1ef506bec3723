/*
 * Expands compact tables into one row per mission type and builds missions from those rows on
 * request. The constructor fills the rows by type number from five sources: generated test rows,
 * prototypes, regular rows joined with their family, advent rows and the spare. A type that none
 * of them covers stays marked as not existing and is refused. Texts are kept as keys or literals
 * and resolved when a mission is created; MissionBase then puts the target into them.
 */
#include "game/missions/MissionDef.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/missions/MissionBase.h"

namespace {

// A text that starts with this is a localization key; anything else, such as "stars1", is used as
// it stands.
const char* const kKeyPrefix = "TXT__";

// The lines and icon shared by a family of regular rows; text 1 is a key, the short text an internal label.
struct Family {
    const char* text1;
    const char* shortText;
    // Selects the to-go line in MissionBase::getXToGoString: 1 is swim, 2 jump, 3 dive and 4
    // collect. With 0 the mission has no such line.
    int toGo;
    // An index into kIconSprites: 2 is the collect picture, 4 the reach picture.
    int icon;
};

// The values index kFamilies, so a new family has to be added at the same position in both. The
// tags in front of the table rows are comments and are not checked by the compiler.
enum FamilyId { SG, ST, NS, OR, RW, SW, HS, CN, UP, JU, DI, AB, AG, AT, SL, SA, DU, DD };

// Families may share a short text and an icon and still need separate entries, because the first
// line differs. The three avoid-bank families, for instance, differ only in that line.
const Family kFamilies[] = {
    /* SG */ {"TXT__MISSION_ENDING__COLLECT_X_STARS_IN_ONE_GAME", "COLLECT STARS", 4, 2},
    /* ST */ {"TXT__MISSION_ENDING__COLLECT_X_STARS", "COLLECT STARS TO GO", 4, 2},
    /* NS */ {"TXT__MISSION_ENDING__DONT_COLLECT_STARS_FOR_X_METERS", "DONT COLLECT STARS", 4, 0},
    /* OR */ {"TXT__MISSION_ENDING__COLLECT_X_ORANGE_STARS_IN_ONE_GAME", "COLLECT ORANGE STARS", 4, 2},
    /* RW */ {"TXT__MISSION_ENDING__COLLECT_X_STARS_IN_A_ROW", "COMBO", 0, 2},
    /* SW */ {"TXT__MISSION_ENDING__SWIM_X_METERS_IN_ONE_GAME", "SWIM", 1, 4},
    /* HS */ {"TXT__MISSION_USE_HEADSTART__TEXT", "MISSION_USE_HEADSTART", 0, 1},
    /* CN */ {"TXT__MISSION_USE_CONTINUE__TEXT", "MISSION_USE_CONTINUE", 0, 1},
    /* UP */ {"TXT__MISSION_UPGRADE_POWERUP__TEXT", "MISSION_UPGRADE_POWERUP", 0, 1},
    /* JU */ {"TXT__MISSION_ENDING__JUMP_X_TIMES_IN_ONE_GAME", "JUMP", 2, 3},
    /* DI */ {"TXT__MISSION_ENDING__DIVE_X_TIMES_IN_ONE_GAME", "DIVE", 3, 3},
    /* AB */ {"TXT__MISSION_ENDING__AVOID_HITTING_BANKS_FOR_X_METERS", "AVOID HIT BANKS", 1, 0},
    /* AG */ {"TXT__MISSION_ENDING__AVOID_HITTING_BANKS_FOR_X_METERS_IN_ONE_GAME", "AVOID HIT BANKS", 1, 0},
    /* AT */ {"TXT__MISSION_ENDING__AVOID_HITTING_BANKS", "AVOID HIT BANKS", 1, 0},
    /* SL */ {"TXT__MISSION_ENDING__SLIDE_THE_BANKS", "SLIDE BANKS", 1, 4},
    /* SA */ {"TXT__MISSION_ENDING__SWIM_ALONG_BANKS_FOR_X_M_IN_ONE_GAME", "SLIDE BANKS", 1, 4},
    /* DU */ {"TXT__MISSION_POWERUP_DESTRUCTIVE_UPGRADE__TEXT", "MISSION_UPGRADE_DESTRUCTIVE_POWERUP", 0, 5},
    /* DD */ {"TXT__MISSION_POWERUP_DESTRUCTIVE_USE__TEXT", "USE DESTRUCTIVE POWERUP", 4, 6},
};

// Regular rows: type, family, title key, target, per run, medals.
struct RegularRow {
    // Used directly as the index into the rows without a range check, so it has to stay below
    // NUM_MISSION_TYPES.
    int type;
    FamilyId family;
    // Resolved as a whole key. A number inside the key is just part of its name and has no effect
    // on the mission.
    const char* title;
    // The amount that completes the mission and replaces the number mark in its text. Type 49 is
    // completed at 600, whatever its title key says.
    int target;
    // True starts the progress at 0 again with each run. False lets it add up over runs: type 24
    // may gather its 850 in as many runs as it takes.
    bool perRun;
    int medals;
};

// Each row names its type, so the order here is free; if a type stood twice, the later row would
// win. Type 24 shows how a row is completed: its family adds the first line for collecting stars,
// the short text "COLLECT STARS TO GO", to-go type 4 and icon 2, while the row itself gives the
// title, the target 850 and one medal.
const RegularRow kRegularRows[] = {
    {18, SG, "TXT__MISSION_COLLECT_100_STARS_IN_ONE_GAME__TITLE", 100, false, 1},
    {19, SG, "TXT__MISSION_COLLECT_150_STARS_IN_ONE_GAME__TITLE", 150, true, 1},
    {20, SG, "TXT__MISSION_COLLECT_200_STARS_IN_ONE_GAME__TITLE", 200, true, 1},
    {21, SG, "TXT__MISSION_COLLECT_250_STARS_IN_ONE_GAME__TITLE", 250, true, 2},
    {22, SG, "TXT__MISSION_COLLECT_300_STARS_IN_ONE_GAME__TITLE", 300, true, 2},
    {23, SG, "TXT__MISSION_COLLECT_400_STARS_IN_ONE_GAME__TITLE", 400, true, 3},
    {24, ST, "TXT__MISSION_COLLECT_850_STARS_TO_GO__TITLE", 850, false, 1},
    {25, ST, "TXT__MISSION_COLLECT_1450_STARS_TO_GO__TITLE", 1450, false, 1},
    {26, ST, "TXT__MISSION_COLLECT_2450_STARS_TO_GO__TITLE", 2450, false, 1},
    {27, ST, "TXT__MISSION_COLLECT_4200_STARS_TO_GO__TITLE", 4200, false, 2},
    {28, ST, "TXT__MISSION_COLLECT_7100_STARS_TO_GO__TITLE", 7100, false, 2},
    {29, ST, "TXT__MISSION_COLLECT_12000_STARS_TO_GO__TITLE", 12000, false, 3},
    {30, ST, "TXT__MISSION_COLLECT_500_STARS_TO_GO__TITLE", 500, false, 3},
    {31, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_100_METERS__TITLE", 50, true, 1},
    {32, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_150_METERS__TITLE", 100, true, 1},
    {33, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_200_METERS__TITLE", 150, true, 1},
    {34, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_250_METERS__TITLE", 200, true, 2},
    {35, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_500_METERS__TITLE", 250, true, 2},
    {36, NS, "TXT__MISSION_DONT_COLLECT_STARS_FOR_1000_METERS__TITLE", 500, true, 2},
    {37, OR, "TXT__MISSION_COLLECT_3_ORANGE_STARS_IN_ONE_GAME__TITLE", 3, true, 1},
    {38, OR, "TXT__MISSION_COLLECT_5_ORANGE_STARS_IN_ONE_GAME__TITLE", 5, true, 3},
    {39, OR, "TXT__MISSION_COLLECT_1_ORANGE_STARS_IN_ONE_GAME__TITLE", 1, true, 1},
    {40, OR, "TXT__MISSION_COLLECT_2_ORANGE_STARS_IN_ONE_GAME__TITLE", 2, true, 1},
    {41, OR, "TXT__MISSION_COLLECT_4_ORANGE_STARS_IN_ONE_GAME__TITLE", 4, true, 2},
    {42, OR, "TXT__MISSION_COLLECT_6_ORANGE_STARS_IN_ONE_GAME__TITLE", 6, true, 2},
    {43, RW, "TXT__MISSION_COLLECT_10_STARS_IN_A_ROW__TITLE", 10, false, 1},
    {44, RW, "TXT__MISSION_COLLECT_15_STARS_IN_A_ROW__TITLE", 15, true, 1},
    {45, RW, "TXT__MISSION_COLLECT_20_STARS_IN_A_ROW__TITLE", 20, true, 2},
    {46, RW, "TXT__MISSION_COLLECT_30_STARS_IN_A_ROW__TITLE", 30, true, 2},
    {47, RW, "TXT__MISSION_COLLECT_40_STARS_IN_A_ROW__TITLE", 40, true, 3},
    {48, RW, "TXT__MISSION_COLLECT_5_STARS_IN_A_ROW__TITLE", 5, true, 1},
    {49, SW, "TXT__MISSION_REACH_500_METERS__TITLE", 600, true, 2},
    {50, SW, "TXT__MISSION_REACH_750_METERS__TITLE", 800, true, 2},
    {51, SW, "TXT__MISSION_REACH_1000_METERS__TITLE", 1000, true, 2},
    {52, SW, "TXT__MISSION_REACH_1500_METERS__TITLE", 1500, true, 2},
    {53, SW, "TXT__MISSION_REACH_2000_METERS__TITLE", 2000, true, 2},
    {54, SW, "TXT__MISSION_REACH_2500_METERS__TITLE", 2500, true, 2},
    {55, SW, "TXT__MISSION_REACH_3000_METERS__TITLE", 3000, true, 3},
    {56, HS, "TXT__MISSION_USE_HEADSTART__TITLE", 1, false, 2},
    {57, CN, "TXT__MISSION_USE_CONTINUE__TITLE", 1, false, 2},
    {58, UP, "TXT__MISSION_UPGRADE_POWERUP__TITLE", 1, false, 2},
    {59, UP, "TXT__MISSION_UPGRADE_POWERUP__TITLE", 1, false, 3},
    {60, JU, "TXT__MISSION_JUMP_10_TIMES_IN_ONE_GAME__TITLE", 10, true, 1},
    {61, JU, "TXT__MISSION_JUMP_20_TIMES_IN_ONE_GAME__TITLE", 20, true, 2},
    {62, JU, "TXT__MISSION_JUMP_30_TIMES_IN_ONE_GAME__TITLE", 30, true, 2},
    {63, JU, "TXT__MISSION_JUMP_40_TIMES_IN_ONE_GAME__TITLE", 40, true, 2},
    {64, JU, "TXT__MISSION_JUMP_50_TIMES_IN_ONE_GAME__TITLE", 50, true, 3},
    {65, DI, "TXT__MISSION_DIVE_10_TIMES_IN_ONE_GAME__TITLE", 10, true, 1},
    {66, DI, "TXT__MISSION_DIVE_20_TIMES_IN_ONE_GAME__TITLE", 20, true, 2},
    {67, DI, "TXT__MISSION_DIVE_30_TIMES_IN_ONE_GAME__TITLE", 30, true, 2},
    {68, DI, "TXT__MISSION_DIVE_40_TIMES_IN_ONE_GAME__TITLE", 40, true, 2},
    {69, DI, "TXT__MISSION_DIVE_50_TIMES_IN_ONE_GAME__TITLE", 50, true, 3},
    {70, JU, "TXT__MISSION_JUMP_OVER_5_OBSTACLES__TITLE", 5, true, 1},
    {71, DI, "TXT__MISSION_DIVE_UNDER_5_OBSTACLES__TITLE", 5, true, 1},
    {72, AB, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_X_METERS_IN_ONE_GAME__TITLE", 27, true, 3},
    {73, AB, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_100_METERS_IN_ONE_GAME__TITLE", 100, true, 1},
    {74, AB, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_250_METERS_IN_ONE_GAME__TITLE", 250, true, 1},
    {75, AG, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_500_METERS_IN_ONE_GAME__TITLE", 250, true, 1},
    {76, AB, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_750_METERS_IN_ONE_GAME__TITLE", 400, true, 2},
    {77, AG, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_1000_METERS_IN_ONE_GAME__TITLE", 500, true, 2},
    {78, AG, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_2000_METERS_IN_ONE_GAME__TITLE", 1000, true, 3},
    {79, AT, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_X_METERS_TO_GO__TITLE", 41, false, 1},
    {80, AT, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_5000_METERS_TO_GO__TITLE", 5000, false, 2},
    {81, AT, "TXT__AVOID_HITTING_A_RIVERBANK_FOR_7500_METERS_TO_GO__TITLE", 7500, false, 3},
    {82, SL, "TXT__SLIDE_ALONG_RIVERBANK_FOR_X_METERS__TITLE", 12, true, 1},
    {83, SA, "TXT__SLIDE_ALONG_RIVERBANK_FOR_50_METERS__TITLE", 50, true, 1},
    {84, SL, "TXT__SLIDE_ALONG_RIVERBANK_FOR_100_METERS__TITLE", 100, true, 1},
    {85, SL, "TXT__SLIDE_ALONG_RIVERBANK_FOR_150_METERS__TITLE", 150, true, 1},
    {86, SL, "TXT__SLIDE_ALONG_RIVERBANK_FOR_200_METERS__TITLE", 200, true, 1},
    {87, SL, "TXT__SLIDE_ALONG_RIVERBANK_FOR_300_METERS__TITLE", 300, true, 2},
    {88, SA, "TXT__SLIDE_ALONG_RIVERBANK_FOR_500_METERS__TITLE", 400, true, 2},
    {89, SA, "TXT__SLIDE_ALONG_RIVERBANK_FOR_1000_METERS__TITLE", 500, true, 1},
    {90, SA, "TXT__SLIDE_ALONG_RIVERBANK_FOR_2000_METERS__TITLE", 1000, true, 3},
    {152, DU, "TXT__MISSION_POWERUP_DESTRUCTIVE_UPGRADE__TITLE", 1, false, 2},
    {153, DD, "TXT__MISSION_POWERUP_DESTRUCTIVE_USE__TITLE", 12, true, 2},
};

// Advent rows award no medals and reset every run: type, title, short text, target, to-go, icon.
struct XmasRow {
    int type;
    const char* title;
    // Empty, a plain unit such as "x" or "m", or a key. Types 121, 128 and 147 carry their key
    // here and leave the title empty.
    const char* shortText;
    int target;
    // The same numbers as in Family. Rows such as 99, which are met by a single event, use 0 and
    // show no remaining amount.
    int toGo;
    // Also an index into kIconSprites, where the advent pictures start at 7; type 99 uses 21, the
    // piranha.
    int icon;
};

// Covers the types 91 to 151, which lie between the regular types 90 and 152. Type 111, for
// example, is completed at 500, shows the swim to-go line and uses icon 9, the meters picture.
const XmasRow kXmasRows[] = {
    {91, "no touch", "", 1, 1, 7},
    {92, "slide", "", 1, 1, 7},
    {93, "x-in-a-row", "", 1, 1, 7},
    {94, "TXT__XMAS_MISSION_COLLECT", "", 1, 1, 7},
    {95, "TXT__XMAS_MISSION_COLLECT", "", 1, 1, 7},
    {96, "TXT__XMAS_MISSION_JUMP", "", 1, 1, 8},
    {97, "TXT__XMAS_MISSION_DIVE", "", 1, 0, 9},
    {98, "TXT__XMAS_MISSION_SWIM", "", 16, 1, 9},
    {99, "TXT__XMAS_MISSION_DIE_BY_PIRANHIA", "", 1, 0, 21},
    {100, "TXT__XMAS_MISSION_DIE_BY_BRIDGE", "", 1, 0, 16},
    {101, "TXT__XMAS_MISSION_DIE_BY_ROCK", "", 1, 0, 19},
    {102, "TXT__XMAS_MISSION_DIE_BY_LOG", "", 1, 0, 17},
    {103, "TXT__XMAS_MISSION_DIE_BY_FIRE", "", 1, 0, 18},
    {104, "TXT__XMAS_MISSION_DIE_BY_NET", "", 1, 0, 20},
    {105, "TXT__XMAS_MISSION_DONT_JUMP", "", 1, 0, 8},
    {106, "TXT__XMAS_MISSION_DONT_DIVE", "", 1, 0, 7},
    {107, "TXT__XMAS_MISSION_PICKUP_ROCKET", "", 1, 0, 7},
    {108, "TXT__XMAS_MISSION_PICKUP_SHIELD", "", 1, 0, 7},
    {109, "TXT__XMAS_MISSION_PICKUP_SUPERSTAR", "", 1, 0, 7},
    {110, "TXT__XMAS_MISSION_PICKUP_MAGNET", "", 1, 0, 7},
    {111, "TXT__XMAS_MISSION_SWIM", "", 500, 1, 9},
    {112, "TXT__XMAS_MISSION_COLLECT", "", 5, 4, 10},
    {113, "TXT__XMAS_MISSION_DIE_BEFORE_600", "", 1, 0, 9},
    {114, "TXT__XMAS_MISSION_COLLECT", "", 150, 4, 11},
    {115, "TXT__XMAS_MISSION_JUMP", "x", 5, 2, 8},
    {116, "TXT__XMAS_MISSION_NO_SLIDE", "m", 150, 1, 22},
    {117, "TXT__XMAS_MISSION_PICKUP", "x", 1, 4, 12},
    {118, "TXT__XMAS_MISSION_SLIDE", "", 100, 1, 22},
    {119, "TXT__XMAS_MISSION_SWIM", "", 500, 1, 9},
    {120, "TXT__XMAS_MISSION_SWIM", "", 150, 1, 9},
    {121, "", "TXT__XMAS_MISSION_X_IN_A_ROW", 20, 4, 11},
    {122, "TXT__XMAS_MISSION_COLLECT", "", 1, 4, 10},
    {123, "TXT__XMAS_MISSION_DIE_BEFORE_800", "", 1, 0, 9},
    {124, "TXT__XMAS_MISSION_PICKUP", "x", 2, 4, 15},
    {125, "TXT__XMAS_MISSION_COLLECT", "", 3, 4, 10},
    {126, "TXT__XMAS_MISSION_SWIM", "", 800, 1, 9},
    {127, "TXT__XMAS_MISSION_PICKUP", "x", 1, 4, 14},
    {128, "", "TXT__XMAS_MISSION_X_IN_A_ROW", 20, 4, 11},
    {129, "TXT__XMAS_MISSION_SLIDE", "m", 60, 1, 22},
    {130, "TXT__XMAS_MISSION_SWIM", "", 100, 1, 9},
    {131, "TXT__XMAS_MISSION_COLLECT", "", 150, 4, 11},
    {132, "TXT__XMAS_MISSION_SWIM", "", 300, 1, 9},
    {133, "TXT__XMAS_MISSION_JUMP", "x", 10, 2, 8},
    {134, "TXT__XMAS_MISSION_DIVE", "x", 10, 3, 7},
    {135, "TXT__XMAS_MISSION_PICKUP", "x", 2, 4, 12},
    {136, "TXT__XMAS_MISSION_PICKUP", "x", 2, 4, 15},
    {137, "TXT__XMAS_MISSION_COLLECT", "", 100, 4, 11},
    {138, "TXT__XMAS_MISSION_DIVE", "x", 10, 3, 7},
    {139, "TXT__XMAS_MISSION_COLLECT", "", 3, 4, 10},
    {140, "TXT__XMAS_MISSION_SLIDE", "m", 200, 1, 22},
    {141, "TXT__XMAS_MISSION_COLLECT", "", 100, 4, 11},
    {142, "TXT__XMAS_MISSION_PICKUP", "x", 2, 4, 12},
    {143, "TXT__XMAS_MISSION_NO_SLIDE", "m", 200, 1, 22},
    {144, "TXT__XMAS_MISSION_DIVE", "x", 6, 3, 7},
    {145, "TXT__XMAS_MISSION_COLLECT", "x", 1, 4, 13},
    {146, "TXT__XMAS_MISSION_COLLECT", "", 200, 4, 11},
    {147, "", "TXT__XMAS_MISSION_X_IN_A_ROW", 25, 4, 11},
    {148, "TXT__XMAS_MISSION_SLIDE", "m", 30, 1, 22},
    {149, "TXT__XMAS_MISSION_DIE_BEFORE_800", "", 1, 0, 9},
    {150, "TXT__XMAS_MISSION_JUMP", "x", 10, 2, 8},
    {151, "TXT__XMAS_MISSION_JUMP", "x", 20, 2, 8},
};

// Prototype rows 9-17: title, medals, target.
struct PrototypeRow {
    // Literal text without the key prefix, so it is shown unlocalized.
    const char* title;
    int medals;
    int target;
};

// The rows carry no type number: the position decides it, so the first is type 9 and the last type
// 17. Inserting a row in the middle would shift the types behind it, and the constructor reads
// exactly as many rows as there are types between FIRST_PROTOTYPE and FIRST_REGULAR.
const PrototypeRow kPrototypeRows[] = {
    {"stars1", 3, 17}, {"swim1", 2, 20},  {"in a row1", 3, 1}, {"stars2", 1, 17}, {"swim2", 2, 200},
    {"in a row2", 3, 1}, {"stars3", 1, 17}, {"swim3", 2, 200}, {"in a row3", 3, 1},
};

// Indexed by MISSION_GFX_TYPE, and by the plain icon numbers in the tables above, so a picture
// inserted in the middle would change the icon of the missions behind it. A missing entry at the
// end would be a null pointer, which must not be turned into a std::string.
const char* const kIconSprites[MISSION_GFX_TYPE::NUM_ICONS] = {
    "goals menu/goal_avoid",
    "goals menu/goal_buy",
    "goals menu/goal_collect",
    "goals menu/goal_dodge",
    "goals menu/goal_reach",
    "goals menu/goal_destructive_buy",
    "goals menu/goal_destructive_use",
    "xmas/menu2/condition_dive",
    "xmas/menu2/condition_jump",
    "xmas/menu2/condition_meters",
    "xmas/menu2/condition_orange_present",
    "xmas/menu2/condition_star",
    "xmas/menu2/condition_use_greenstar",
    "xmas/menu2/condition_use_magnet",
    "xmas/menu2/condition_use_rocket",
    "xmas/menu2/condition_use_shield",
    "xmas/menu2/die_by_bridge",
    "xmas/menu2/die_by_candylog",
    "xmas/menu2/die_by_fire",
    "xmas/menu2/die_by_muffinrock",
    "xmas/menu2/die_by_net",
    "xmas/menu2/die_by_piranha",
    "xmas/menu2/condition_bank",
};

// Marks the row as existing and casts the plain table numbers to their enums. The casts check
// nothing, so the numbers in the tables must be valid. The strings are taken by value and moved,
// which leaves each row with its own copy.
MissionDef::Row row(int medals, std::string title, std::string text1, std::string text2, std::string shortText,
                    int target, int toGo, bool perRun, int icon) {
    return {true,   medals, std::move(title), std::move(text1), std::move(text2), std::move(shortText),
            target, static_cast<MISSION_TOGO_TYPE::type>(toGo), perRun, static_cast<MISSION_GFX_TYPE::TYPE>(icon)};
}

} // namespace

// Starts with a non-existing row for each type, so that a gap in the tables is refused by
// createMission instead of giving an empty mission.
MissionDef::MissionDef() : rows(NUM_MISSION_TYPES, Row{false, 0, "", "", "", "", 0, MISSION_TOGO_TYPE::NONE, false,
                                                       MISSION_GFX_TYPE::GOAL_COLLECT}) {
    for (int i = 0; i < FIRST_PROTOTYPE; ++i) {
        const std::string number = std::to_string(i + 1);
        const bool first3 = i < 3;
        // Type 0 becomes "t1" with two medals and the jump to-go line; type 3 becomes "t4" with
        // one medal and no to-go line. The target is 17 for each of these rows.
        rows[i] = row(first3 ? 2 : 1, "t" + number, "", "", "TESTZ " + number, 17, first3 ? 2 : 0, false, 2);
    }
    for (int i = FIRST_PROTOTYPE; i < FIRST_REGULAR; ++i) {
        // Turns the type back into a table position: type 9 reads entry 0.
        const PrototypeRow& p = kPrototypeRows[i - FIRST_PROTOTYPE];
        rows[i] = row(p.medals, p.title, "", "", "", p.target, MISSION_TOGO_TYPE::NONE, false, 2);
    }
    for (const RegularRow& r : kRegularRows) {
        const Family& f = kFamilies[r.family];
        // The second line stays empty, so containTwoLineText is false for regular missions. Title,
        // target, medals and the per-run flag come from the row, the rest from its family.
        rows[r.type] = row(r.medals, r.title, f.text1, "", f.shortText, r.target, f.toGo, r.perRun, f.icon);
    }
    // Per-run is set for each advent row here and not in the table, and so is the medal value of
    // -1.
    for (const XmasRow& r : kXmasRows)
        rows[r.type] = row(-1, r.title, "text1", "text2", r.shortText, r.target, r.toGo, true, r.icon);
    // Has to exist like any other row, because MissionContainerController hands it out when no
    // list is left. MissionController recognizes it by its type and never puts it in a slot. Its
    // text has no key prefix, so it stays literal and becomes "collect 77 stars".
    rows[SPARE] = row(3, "stars7", "collect -x- stars", "", "SECRET WARNING (no more missions in checkpoint)", 77,
                      MISSION_TOGO_TYPE::SWIM, false, MISSION_GFX_TYPE::GOAL_COLLECT);
}

std::string MissionDef::resolve(const std::string& text) const {
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test that does not scan the text. An empty text does not match and is returned empty.
    return text.rfind(kKeyPrefix, 0) == 0 ? services.getLocalizedString(text) : text;
}

// Each call gives a new mission, owned by the caller, with no progress and in state NEW. Nothing
// is shared with earlier missions of the same type.
MissionBase* MissionDef::createMission(MISSION_TYPE type) {
    // The range is tested first because the row lookup is unchecked. The null matters to the
    // mission lists: the container controller takes it for the end of the current list and moves
    // on to the next, so a type added to a list needs a row here or the entries behind it are
    // passed over.
    if (type < 0 || type >= NUM_MISSION_TYPES || !rows[type].exists) {
        std::cout << " WARNING:  MissionDef::createMission : missionIdx not recognized" << static_cast<int>(type)
                  << std::endl;
        return nullptr;
    }
    const Row& r = rows[type];
    // The keys are looked up here and the results copied into the mission, so a mission keeps the
    // texts it was created with.
    return new MissionBase(type, r.medals, resolve(r.title), resolve(r.text1), resolve(r.text2), resolve(r.shortText),
                           r.target, r.toGo, r.perRun, r.icon);
}

// Gives a usable sprite name for an unknown icon too, after a warning, so that the caller can
// create its control without a test of its own.
std::string MissionDef::getMissionIconGfxName(MISSION_GFX_TYPE::TYPE icon) {
    if (icon < 0 || icon >= MISSION_GFX_TYPE::NUM_ICONS) {
        UtilityController::I()->writeWarning("MissionPanel::", "setImage", "ERROR");
        return kIconSprites[MISSION_GFX_TYPE::GOAL_REACH];
    }
    return kIconSprites[icon];
}
