#include "game/platform/GameServiceManager.h"

#include "game/platform/AndroidLocalization.h"

std::string GameServiceManager::getLocalizedString(const std::string& key) const {
    return AndroidLocalization::I()->get(key);
}
