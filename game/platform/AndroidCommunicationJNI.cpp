/*
 * Makes the actual calls into Java, each through an ActivityCall that is given the Java method's
 * name and signature. In most functions the object lives for one statement, so its local
 * references are freed before the function returns. Name and signature must match the activity
 * exactly, and the argument's C++ type must fit the signature, because the values travel as
 * jvalues that the compiler cannot check against it.
 */
#include "game/platform/AndroidCommunicationJNI.h"

#include "game/platform/ActivityCall.h"
#include "game/platform/AndroidUtility.h"

namespace {
// In a JNI signature the parentheses hold the argument types, and V after them means no return
// value.
const char* const NoArgument = "()V";
const char* const TextArgument = "(Ljava/lang/String;)V";
const char* const IntArgument = "(I)V";

void debugLine(const char* line) { AndroidUtility::I()->debugLog(line, 0); }
} // namespace

void flurry_requestSubmitEventJNI(const char* event) {
    ActivityCall("request_flurry_submit_event", TextArgument).callVoid(event);
}

void request_startAppiraterJNI(const char* text) {
    ActivityCall("request_launch_appirater", TextArgument).callVoid(text);
}

// The inner block ends the ActivityCall before the last line is logged, so that line means the
// references are already freed. The second line appears only if the method was found; callVoid
// does nothing otherwise.
void request_show_more_appsJNI(const char* text) {
    debugLine("JNI TEST1");
    {
        ActivityCall call("request_show_more_apps", TextArgument);
        if (call.isFound()) debugLine("JNI TEST2");
        call.callVoid(text);
    }
    debugLine("JNI TEST3");
}

void morbankNtfStarsJNI(int stars) { ActivityCall("morbankNtfStars", IntArgument).callVoid(stars); }

void morbankNtfLaunchJNI() { ActivityCall("morbankNtfLaunch", NoArgument).callVoid(); }

void launchOfferwallJNI() { ActivityCall("launchOfferWall", NoArgument).callVoid(); }

void showFeedViewJNI() { ActivityCall("showFeedView", NoArgument).callVoid(); }

void hideFeedViewJNI() { ActivityCall("hideFeedView", NoArgument).callVoid(); }

void invokeBuyJNI(const char* productId) { ActivityCall("invokeBuy", TextArgument).callVoid(productId); }

bool isOnlineJNI() { return true; }

bool isOnline2JNI() { return ActivityCall("isOnline", "()Z").callBoolean(); }

std::string getSkuPriceStrJNI(const char* productId) {
    return ActivityCall("getSkuPriceStr", "(Ljava/lang/String;)Ljava/lang/String;").callString(productId);
}

void showNativeMessageBoxJNI(const char* text) { ActivityCall("showNativeMessageBox", TextArgument).callVoid(text); }

void invokeBrowserJNI(const char* address) { ActivityCall("invokeBrowser", TextArgument).callVoid(address); }

void postOnFacebookJNI(const char* text) { ActivityCall("postOnFacebook", TextArgument).callVoid(text); }

void postOnTwitterJNI(const char* text) { ActivityCall("postOnTwitter", TextArgument).callVoid(text); }

void invokeAchievementJNI(const char* id) { ActivityCall("invokeAchievement", TextArgument).callVoid(id); }

void invokeScoreJNI(int score) { ActivityCall("invokeScore", IntArgument).callVoid(score); }

void showAchievementsJNI() { ActivityCall("showAchievements", NoArgument).callVoid(); }

// The bool picks the toJava overload that fits Z; an int would pick the one meant for I.
void showLeaderboardsJNI(bool flag) { ActivityCall("showLeaderboards", "(Z)V").callVoid(flag); }

void request_quit_appJNI() { ActivityCall("quitApp", NoArgument).callVoid(); }

void ntf_game_reactivated_after_pauseJNI() { ActivityCall("ntfGameReactivatedAfterPause", NoArgument).callVoid(); }

void ntf_time_to_initialize_morbankJNI() { ActivityCall("ntfTimetoInitializeMorbank", NoArgument).callVoid(); }

void ntf_application_enter_backgroundJNI() { ActivityCall("ntfAppEnterBackground", NoArgument).callVoid(); }

void ntf_application_enter_foregroundJNI() { ActivityCall("ntfAppEnterForeground", NoArgument).callVoid(); }

void chartboost_show_campaignJNI(int campaign) {
    ActivityCall("chartboost_show_campaign", IntArgument).callVoid(campaign);
}

// The lookup happens before the debug line and the Java call after it. False also covers a call
// that could not be made.
bool chartboost_is_campaign_cashedJNI(int campaign) {
    ActivityCall call("chartboost_is_ad_cached", "(I)Z");
    debugLine("ADS chartboost_is_campaign_cashedJNI");
    return call.callBoolean(campaign);
}
