#pragma once
#include <string>

// The calls out to the Java activity, one per static method of it. Each looks its method up
// anew; when the lookup fails or Java throws, nothing happens and the answer is false or "".
extern "C" {
void flurry_requestSubmitEventJNI(const char* event);
void request_startAppiraterJNI(const char* text);
void request_show_more_appsJNI(const char* text);
void morbankNtfStarsJNI(int stars);
void morbankNtfLaunchJNI();
void launchOfferwallJNI();
void showFeedViewJNI();
void hideFeedViewJNI();
void invokeBuyJNI(const char* productId);
// Answers true without asking Java.
bool isOnlineJNI();
bool isOnline2JNI();
void showNativeMessageBoxJNI(const char* text);
void invokeBrowserJNI(const char* address);
void postOnFacebookJNI(const char* text);
void postOnTwitterJNI(const char* text);
void invokeAchievementJNI(const char* id);
void invokeScoreJNI(int score);
void showAchievementsJNI();
void showLeaderboardsJNI(bool flag);
void request_quit_appJNI();
void ntf_game_reactivated_after_pauseJNI();
void ntf_time_to_initialize_morbankJNI();
void ntf_application_enter_backgroundJNI();
void ntf_application_enter_foregroundJNI();
void chartboost_show_campaignJNI(int campaign);
bool chartboost_is_campaign_cashedJNI(int campaign);
}

std::string getSkuPriceStrJNI(const char* productId);
