/*
 * Looks up a booster's icon, title and debug name in one table indexed by its type. Each lookup
 * first passes through known, which checks the range and warns in the name of the calling
 * function. An unknown type still gets a usable answer: the extra life icon, or a fixed text for
 * the title and debug name.
 */
#include "game/xmas/XmasBoosterDef.h"

#include "game/core/UtilityController.h"

namespace {

// The row holds the key of the title and not its text, because the text depends on the language at
// the time of the call.
struct BoosterRow {
    const char* icon;
    const char* titleKey;
    const char* dbgName;
};

// The row order must follow the values of BOOSTER::TYPE: EXTRA_LIFE is 5 and reads the sixth row.
// Because the size is fixed by NUM_BOOSTERS, a row too few would still compile and leave null
// pointers at the end.
const BoosterRow kBoosters[BOOSTER::NUM_BOOSTERS] = {
    {"xmas/menu2/booster_immunity_candylog", "TXT__XMAS_BOOSTER_IMMUNITY", "imunity candylog"},
    {"xmas/menu2/booster_immunity_fire", "TXT__XMAS_BOOSTER_IMMUNITY", "imunity fire"},
    {"xmas/menu2/booster_immunity_muffin", "TXT__XMAS_BOOSTER_IMMUNITY", "imunity muffin"},
    {"xmas/menu2/booster_immunity_piranha", "TXT__XMAS_BOOSTER_IMMUNITY", "imunity piranhia"},
    {"xmas/menu2/booster_speedup", "TXT__XMAS_BOOSTER_SPEED", "speed"},
    {"xmas/menu2/booster_xtralife", "TXT__XMAS_BOOSTER_EXTRA_LIFE", "life life"},
    {"shop menu/item_pic_rocket", "TXT__XMAS_BOOSTER_ENABLE", "powerup rocket"},
    {"shop menu/item_pic_shield", "TXT__XMAS_BOOSTER_ENABLE", "powerup shield"},
    {"shop menu/item_pic_superstar", "TXT__XMAS_BOOSTER_ENABLE", "powerup greenstar"},
    {"shop menu/item_pic_magnet", "TXT__XMAS_BOOSTER_ENABLE", "powerup magnet"},
    {"shop menu/item_pic_doublejump", "TXT__XMAS_BOOSTER_DOUBLE_JUMP", "double jump"},
    {"shop menu/item_pic_doubledive", "TXT__XMAS_BOOSTER_DOUBLE_DIVE", "double dive"},
    {"shop menu/item_pic_strafe", "TXT__XMAS_BOOSTER_DOGDE", "dogde"},
};

const char* const kNotSet = "not set";

} // namespace

bool XmasBoosterDef::known(BOOSTER::TYPE type, const char* function) {
    // NUM_BOOSTERS is itself a value of the enum, so 13 has to be rejected along with negative
    // numbers.
    if (type >= 0 && type < BOOSTER::NUM_BOOSTERS) return true;
    UtilityController::I()->writeWarning("XmasBoosterDef::", function, "ERROR");
    return false;
}

std::string XmasBoosterDef::getBoosterIconGfxName(BOOSTER::TYPE type) {
    // The check picks the index, so the table is read inside its range even for an unknown type.
    return kBoosters[known(type, "getBoosterIconGfxName") ? type : BOOSTER::EXTRA_LIFE].icon;
}

std::string XmasBoosterDef::getTitle(BOOSTER::TYPE type) {
    return known(type, "getTitle") ? services.getLocalizedString(kBoosters[type].titleKey) : kNotSet;
}

std::string XmasBoosterDef::getDbgName(BOOSTER::TYPE type) {
    return known(type, "getDbgName") ? kBoosters[type].dbgName : kNotSet;
}
