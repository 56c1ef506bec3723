#include "game/platform/GameServiceManager.h"

#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"

std::string GameServiceManager::getLocalizedString(const std::string& key) const {
    return AndroidLocalization::I()->get(key);
}

bool GameServiceManager::IsOnline() const { return AndroidCommunication::I()->isOnline(); }

void GameServiceManager::UnlockAchievement(const std::string& id) const {
    AndroidCommunication::I()->invokeAchievement(id.c_str());
}

void GameServiceManager::ApplyScore(const std::string&, int score) const {
    AndroidCommunication::I()->invokeScore(score);
}
