/*
 * Fills a key-to-text map from a constant table when the object is constructed and answers lookups
 * from it. Texts added later through set join the same map, but cannot replace what the table
 * already put there.
 */
#include "game/services/AndroidLocalization.h"

#include "game/core/UtilityController.h"

namespace {
struct Row {
    const char* key;
    const char* text;
};

// In ascending byte order of the keys.
constexpr Row kRows[] = {
    {"TXT__CHECKPOINT1_NAME", "1.Green Gills"},   {"TXT__CHECKPOINT2_NAME", "2.Wet Gills"},
    {"TXT__CHECKPOINT3_NAME", "3.Paper Gills"},   {"TXT__CHECKPOINT4_NAME", "4.Leather Gills"},
    {"TXT__CHECKPOINT5_NAME", "5.Copper Gills"},  {"TXT__CHECKPOINT6_NAME", "6.Iron Gills"},
    {"TXT__CHECKPOINT7_NAME", "7.Silver Gills"},  {"TXT__CHECKPOINT8_NAME", "8.Golden Gills"},
    {"TXT__CHECKPOINT9_NAME", "9.Diamond Gills"}, {"TXT__CHECKPOINT_TUTORIAL_NAME", "TUTORIAL"},
};
} // namespace

AndroidLocalization::AndroidLocalization() {
    for (const Row& row : kRows) set(row.key, row.text);
}

// emplace leaves an existing entry alone, so a second text for the same key is dropped without
// notice.
void AndroidLocalization::set(const std::string& key, const std::string& text) { texts.emplace(key, text); }

std::string AndroidLocalization::get(const std::string& key) {
    // find, unlike operator[], adds nothing on a miss, so a missing key warns again on each
    // lookup.
    const auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    UtilityController::I()->writeWarning("std::string AndroidLocalization::get", " no localization for ", key);
    return "";
}
