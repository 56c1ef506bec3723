#include "game/platform/GameServiceManager.h"

#include <utility>

#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"

namespace {
GameServiceManager::AnalyticsWatcher& analyticsWatcher() {
    static GameServiceManager::AnalyticsWatcher watcher;
    return watcher;
}
} // namespace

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

void GameServiceManager::flurry_track_event(const std::string& event) { watch({event, false, "", ""}); }

void GameServiceManager::flurry_track_event_with_attribute(const std::string& event, const std::string& key,
                                                           const std::string& value) {
    watch({event, true, key, value});
}

void GameServiceManager::setAnalyticsWatcher(AnalyticsWatcher watcher) { analyticsWatcher() = std::move(watcher); }

void GameServiceManager::watch(const AnalyticsEvent& event) {
    if (analyticsWatcher()) analyticsWatcher()(event);
}
