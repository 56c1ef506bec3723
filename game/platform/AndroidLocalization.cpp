/*
 * Fills a map from the built-in rows on construction and answers each lookup from it by key.
 */
#include "game/platform/AndroidLocalization.h"

#include "game/core/UtilityController.h"

AndroidLocalization::AndroidLocalization() {
    for (size_t i = 0; i < rowCount; ++i) set(rows[i].key, rows[i].text);
}

void AndroidLocalization::set(const std::string& key, const std::string& text) { texts.emplace(key, text); }

std::string AndroidLocalization::get(const std::string& key) const {
    // find adds no entry for a missing key, as operator[] would.
    const auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    UtilityController::I()->writeWarning("std::string AndroidLocalization::get", " no localization for ", key);
    return "";
}
