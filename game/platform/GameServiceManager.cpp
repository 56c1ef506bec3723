/*
 * Forwards each request of the screens to the singleton that can serve it: texts to the
 * localization table, the version to AndroidUtility, and most others to the Java bridge. The
 * purchase prompt combines the catalogue, the store's price and the bridge. Analytics events go no
 * further than an optional watcher that all managers share.
 */
#include "game/platform/GameServiceManager.h"

#include <utility>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/ServerInfo.h"
#include "game/services/FacebookController.h"
#include "game/shop/StoreManager.h"

const char* const GameServiceManager::SocialPageAddress = "https://social.example.org/tovik";
const char* const GameServiceManager::MicroblogPageAddress = "https://microblog.example.org/tovik";
const char* const GameServiceManager::FacebookPostLink = "https://short.example.org/tovik-fb";
const char* const GameServiceManager::TwitterPostLink = "https://short.example.org/tovik-tw";

namespace {
// A function's static is built on first use, so it is ready even if a watcher is set during static
// initialization. It starts as an empty function.
GameServiceManager::AnalyticsWatcher& analyticsWatcher() {
    static GameServiceManager::AnalyticsWatcher watcher;
    return watcher;
}

AndroidCommunication* bridge() { return AndroidCommunication::I(); }
} // namespace

std::string GameServiceManager::getLocalizedString(const std::string& key) const {
    return AndroidLocalization::I()->get(key);
}

void GameServiceManager::ShowAchievements() const { bridge()->showAchievements(); }

// The bridge knows only two cases: today (0) and week (1) give true, all time (2) gives false.
void GameServiceManager::ShowLeaderBoards(LeaderboardTimeframe timeframe) const {
    bridge()->showLeaderboards(timeframe != LEADERBOARD_ALL_TIME);
}

void GameServiceManager::ShowMoreGames() const { ShowChartBoost(); }

void GameServiceManager::ShowChartBoost() const { bridge()->request_show_more_apps(""); }

bool GameServiceManager::IsOnline() const { return bridge()->isOnline(); }

void GameServiceManager::UnlockAchievement(const std::string& id) const { bridge()->invokeAchievement(id.c_str()); }

void GameServiceManager::ApplyScore(const std::string&, int score) const { bridge()->invokeScore(score); }

void GameServiceManager::LikeOnFacebook() const { bridge()->invokeBrowser(SocialPageAddress); }

void GameServiceManager::ShowFacebook() const { LikeOnFacebook(); }

void GameServiceManager::ShowTwitter() const { bridge()->invokeBrowser(MicroblogPageAddress); }

void GameServiceManager::PostOnFaceBook(const std::string& text, bool) const {
    bridge()->postOnFacebook(text.c_str());
}

void GameServiceManager::PostOnTwitter(const std::string& text) const { bridge()->postOnTwitter(text.c_str()); }

void GameServiceManager::ShowOffers() const { bridge()->launchOfferWall(); }

std::string GameServiceManager::getAppVersion() const { return AndroidUtility::I()->getVersionNumer(); }

void GameServiceManager::request_show_ios_buy_message(int missingStars, const std::string& productId) const {
    // The lookup has written its warning for an id outside the catalogue.
    const IapInfo* pack = ServerInfo::I()->getIapInfo(productId);
    // Must come before the text is built, which reads the pack's stars.
    if (!pack) return;
    UtilityController* utility = UtilityController::I();
    const std::string packStars = utility->intToString(pack->stars, true);
    const std::string price = StoreManager::Instance()->GetItemPrice(productId);
    const std::string missing = utility->intToString(missingStars, true);
    const std::string text = "You need " + missing + " more Stars to complete your purchase. Buy " + packStars +
                             " for " + price;
    // The text only has to live through this call. The player's answer comes back through
    // nativeNtfDialogBoxYes or nativeNtfDialogBoxNo.
    bridge()->showNativeMessageBox(text.c_str());
}

void GameServiceManager::PostOnFaceBookFailed(int) { FacebookController::Instance()->IsCommunicating = false; }

// The flag is cleared first, so the controller no longer counts as communicating when it handles
// the success. A failed post clears the flag and does nothing more.
void GameServiceManager::PostOnFaceBookCompleted(int) {
    FacebookController::Instance()->IsCommunicating = false;
    FacebookController::Instance()->PostScoresSucced();
}

// The false in hasAttribute lets a watcher tell a plain event from one whose key and value happen
// to be empty.
void GameServiceManager::flurry_track_event(const std::string& event) { watch({event, false, "", ""}); }

void GameServiceManager::flurry_track_event_with_attribute(const std::string& event, const std::string& key,
                                                           const std::string& value) {
    watch({event, true, key, value});
}

void GameServiceManager::setAnalyticsWatcher(AnalyticsWatcher watcher) { analyticsWatcher() = std::move(watcher); }

// Calling an empty std::function throws, so the watcher is tested first. It runs before this
// returns and gets a reference to a temporary, so it must copy what it keeps.
void GameServiceManager::watch(const AnalyticsEvent& event) {
    if (analyticsWatcher()) analyticsWatcher()(event);
}
