/*
 * Looks texts up in the shared localization table, so a missing key yields an empty text and a
 * warning.
 */
#include "game/services/GameServiceManager.h"

#include "game/services/AndroidLocalization.h"

std::string GameServiceManager::getLocalizedString(const std::string& key) {
    return AndroidLocalization::I()->get(key);
}
