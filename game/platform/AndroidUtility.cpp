/*
 * Follows the application's pauses, stops and returns, and leaves some work for the next call of
 * update. A pause sets a flag and tells the menus; the next update clears the flag and tells Java
 * that the game is active again. The publisher's start moves one way through its states: a pause,
 * an update, a notice that the moment is good, and then an update that calls Java. Requests to
 * Java go through AndroidCommunication.
 */
#include "game/platform/AndroidUtility.h"

#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuController_startScreen.h"
#include "game/menus/MenuLogicController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/services/AdController.h"
#include "runtime/android/Log.h"

const char* const AndroidUtility::LogTag = "BRINDLEMOOR";

namespace {
// A request sets the cooldown; the next one is accepted once it has run below 0.
constexpr int32_t kMoreAppsCooldown = 60;
} // namespace

void AndroidUtility::debugLog(const std::string& text, int flag) {
    const std::string line = flag == 1 ? UtilityController::I()->concatStrings("ADS CPP : ", text) : text;
    droid::Log::write(droid::Log::Debug, LogTag, line);
}

bool AndroidUtility::isOnline() { return AndroidCommunication::I()->isOnline2(); }

void AndroidUtility::ntf_android_device_pause() {
    paused = true;
    const SCENES::TYPE scene = SceneController::I()->getActiveScene();
    log("ntf_android_device_pause");
    switch (scene) {
    case SCENES::SCENE_GAME:
    case SCENES::SCENE_GAME_OVER:
        log("SHOW_DEVICE_PAUSE_SCREEN INGAME");
        MenuLogicController::I()->ntf_android_device_go_pause();
        break;
    case SCENES::SCENE_START_SCREEN: MenuController_startScreen::I()->ntf_android_device_go_pause(); break;
    case SCENES::SCENE_SPLASH_SCREEN:
    case SCENES::SCENE_TEST: break;
    }
    // A pause moves the publisher's start on only from idle; in a later state it keeps its
    // progress.
    if (publisherStartState == MBSS_IDLE) {
        log("MORBANK_TIME_TO_INITIALIZE: MBSS_PAUSE");
        publisherStartState = MBSS_PAUSE;
    }
}

void AndroidUtility::ntf_app_enter_background() {
    log("ntf_app_enter_background: ntf_app_enter_background");
    AndroidCommunication::I()->ntf_application_enter_background();
}

void AndroidUtility::ntf_app_enter_foreground() {
    log("ntf_app_enter_foreground: ntf_app_enter_foreground");
    AndroidCommunication::I()->ntf_application_enter_foreground();
    // The ad controller is told to start again only if ntf_stop came before; the flag is then
    // cleared, so each stop counts once.
    if (stopped) {
        AdController::I()->ntf_okayToShowAds(true);
        AdController::I()->ntf_game_opens();
    }
    stopped = false;
}

void AndroidUtility::ntf_stop() {
    log("ntf_stop: ntf_stop");
    stopped = true;
}

void AndroidUtility::update() {
    if (paused) {
        log("AndroidUtility::update  . reactivated");
        // Cleared before the call, so one pause gives Java one notice.
        paused = false;
        AndroidCommunication::I()->ntf_game_reactivated_after_pause();
    }
    // A request sets 60: after 60 updates the value is 0 and still blocks, and the 61st makes it
    // -1. It then stays at -1, which is also the starting value, so the first request is accepted.
    if (moreAppsCooldown >= 0) --moreAppsCooldown;
    if (publisherStartState == MBSS_PAUSE) {
        publisherStartState = MBSS_WAIT_TILL_A_GOOD_TIME;
        log("MORBANK_TIME_TO_INITIALIZE: MBSS_WAIT_TILL_A_GOOD_TIME");
    }
    update_morbank();
}

void AndroidUtility::update_morbank() {
    if (publisherStartState != MBSS_MB_INITIALIZE) return;
    log("MORBANK_TIME_TO_INITIALIZE: GO INITIALIZE");
    AndroidCommunication::I()->ntf_time_to_initialize_morbank();
    // Going back to idle after the call lets a later pause begin the sequence again.
    publisherStartState = MBSS_IDLE;
}

// Only records the moment; the next update makes the call to Java. A notice in any other state is
// dropped, so it may be sent repeatedly.
void AndroidUtility::ntf_this_is_a_good_time_to_initialize_morbank() {
    if (publisherStartState != MBSS_WAIT_TILL_A_GOOD_TIME) return;
    log("MORBANK_TIME_TO_INITIALIZE: MBSS_MB_INITIALIZE");
    publisherStartState = MBSS_MB_INITIALIZE;
}

void AndroidUtility::showFeedView() {
    log("showFeedView");
    AndroidCommunication::I()->showFeedView();
}

void AndroidUtility::hideFeedView() {
    log("hideFeeedView");
    AndroidCommunication::I()->hideFeedView();
}

void AndroidUtility::morbankNtfStars(int stars) {
    log("morbankNtfStars");
    AndroidCommunication::I()->morbankNtfStars(stars);
}

void AndroidUtility::morbankNtfLaunch() {
    log("morbankNtfLaunch");
    AndroidCommunication::I()->morbankNtfLaunch();
}

void AndroidUtility::flurryLogEvent(const std::string& event) {
    log(event);
    AndroidCommunication::I()->flurry_requestSubmitEvent(event.c_str());
}

void AndroidUtility::launchAppirater() {
    log("launch appirater");
    AndroidCommunication::I()->request_startAppirater("");
}

void AndroidUtility::showMoreApps() {
    log("showMoreApps");
    if (moreAppsCooldown >= 0) {
        log("not ready to show more apps yet - it has just been requested!");
        return;
    }
    moreAppsCooldown = kMoreAppsCooldown;
    AndroidCommunication::I()->request_show_more_apps("");
}
