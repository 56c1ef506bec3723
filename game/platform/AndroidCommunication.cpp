/*
 * Passes the game's requests on to the Java activity through the free functions of
 * AndroidCommunicationJNI, which make the call before returning. Most methods first write a debug
 * line through AndroidUtility, which in turn calls this class for its own requests, so one request
 * can leave a line from each. Results that Java finds out later do not come back here: they arrive
 * as separate native callbacks, such as the outcome of a purchase. Quitting is the exception, as
 * it ends the engine's director without calling Java.
 */
#include "game/platform/AndroidCommunication.h"

#include "game/platform/AndroidCommunicationJNI.h"
#include "game/platform/AndroidUtility.h"
#include "runtime/engine/Director.h"

namespace {
void debugLine(const char* line) { AndroidUtility::I()->debugLog(line, 0); }
} // namespace

// Uses AndroidUtility while this object is still being built, which works because debugLog with
// flag 0 does not call back into this class.
AndroidCommunication::AndroidCommunication() {
    debugLine("AndroidCommunication AndroidCommunication AndroidCommunication 123");
}

void AndroidCommunication::flurry_requestSubmitEvent(const char* event) {
    debugLine("AndroidCommunication flurry");
    flurry_requestSubmitEventJNI(event);
}

void AndroidCommunication::request_startAppirater(const char* text) {
    debugLine("AndroidCommunication appirater");
    request_startAppiraterJNI(text);
}

void AndroidCommunication::request_show_more_apps(const char* text) {
    debugLine("AndroidCommunication more apps");
    request_show_more_appsJNI(text);
}

void AndroidCommunication::morbankNtfStars(int stars) {
    debugLine("AndroidCommunication morbankntfStars ");
    morbankNtfStarsJNI(stars);
}

void AndroidCommunication::morbankNtfLaunch() {
    debugLine("AndroidCommunication morbankNtfLaunch ");
    morbankNtfLaunchJNI();
}

void AndroidCommunication::launchOfferWall() {
    debugLine("AndroidCommunication launchOfferWall ");
    launchOfferwallJNI();
}

void AndroidCommunication::showFeedView() {
    debugLine("AndroidCommunication show feed view");
    showFeedViewJNI();
}

void AndroidCommunication::hideFeedView() {
    debugLine("AndroidCommunication hide feed view");
    hideFeedViewJNI();
}

// No result is returned; the store learns the outcome from nativeBuyItem, nativeFailItem or
// nativeCancelItem.
void AndroidCommunication::InvokeBuy(const char* productId) {
    debugLine("AndroidCommunication invokeBuy");
    invokeBuyJNI(productId);
}

bool AndroidCommunication::isOnline() {
    debugLine("AndroidCommunication isOnline");
    return isOnlineJNI();
}

// AndroidUtility::isOnline uses this one, while GameServiceManager::IsOnline uses isOnline and so
// gets true every time.
bool AndroidCommunication::isOnline2() {
    debugLine("AndroidCommunication isOnline2");
    return isOnline2JNI();
}

// The parameter is a copy, so its characters stay valid through the call. An empty result can also
// mean that Java gave no price.
std::string AndroidCommunication::getPriceAsString(std::string productId) {
    return getSkuPriceStrJNI(productId.c_str());
}

void AndroidCommunication::showNativeMessageBox(const char* text) { showNativeMessageBoxJNI(text); }

void AndroidCommunication::invokeBrowser(const char* address) {
    debugLine("AndroidCommunication invokeBrowser ");
    invokeBrowserJNI(address);
}

void AndroidCommunication::postOnFacebook(const char* text) {
    debugLine("AndroidCommunication post on facebook ");
    postOnFacebookJNI(text);
}

void AndroidCommunication::postOnTwitter(const char* text) {
    debugLine("AndroidCommunication post on twitter ");
    postOnTwitterJNI(text);
}

void AndroidCommunication::invokeAchievement(const char* id) {
    debugLine("AndroidCommunication achievement ");
    invokeAchievementJNI(id);
}

void AndroidCommunication::invokeScore(int score) {
    debugLine("AndroidCommunication invokeScore ");
    invokeScoreJNI(score);
}

void AndroidCommunication::showAchievements() {
    debugLine("AndroidCommunication show achievement ");
    showAchievementsJNI();
}

// ShowLeaderBoards passes false for the all-time board and true for the shorter periods.
void AndroidCommunication::showLeaderboards(bool flag) {
    debugLine("AndroidCommunication show leaderboards ");
    showLeaderboardsJNI(flag);
}

void AndroidCommunication::ntf_game_reactivated_after_pause() {
    debugLine("AndroidCommunication ntf_game_reactivated_after_pause ");
    ntf_game_reactivated_after_pauseJNI();
}

void AndroidCommunication::ntf_time_to_initialize_morbank() {
    debugLine("AndroidCommunication ntf_time_to_initialize_morbank ");
    ntf_time_to_initialize_morbankJNI();
}

void AndroidCommunication::ntf_application_enter_background() {
    debugLine("AndroidCommunication ntf_application_enter_background ");
    ntf_application_enter_backgroundJNI();
}

void AndroidCommunication::ntf_application_enter_foreground() {
    debugLine("AndroidCommunication ntf_application_enter_foreground ");
    ntf_application_enter_foregroundJNI();
}

void AndroidCommunication::request_charboost_show_campaign(int campaign) { chartboost_show_campaignJNI(campaign); }

bool AndroidCommunication::request_charboost_is_campaign_cashed(int campaign) {
    return chartboost_is_campaign_cashedJNI(campaign);
}

// Works without the bridge, so it does not depend on a Java method being found.
void AndroidCommunication::request_quit_app() {
    debugLine("AndroidCommunication request_quit_app ");
    eng::Director::get()->end();
}
