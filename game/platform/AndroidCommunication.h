#pragma once
#include <string>

#include "game/core/Singleton.h"

// The game's calls to the Java activity: each writes its debug line, then calls out. A call that
// cannot reach Java does nothing; the queries then answer false or "".
class AndroidCommunication : public Singleton<AndroidCommunication> {
public:
    AndroidCommunication();

    void flurry_requestSubmitEvent(const char* event);
    void request_startAppirater(const char* text);
    void request_show_more_apps(const char* text);
    void morbankNtfStars(int stars);
    void morbankNtfLaunch();
    void launchOfferWall();
    void showFeedView();
    void hideFeedView();
    void InvokeBuy(const char* productId);
    // True without asking Java; isOnline2 asks.
    bool isOnline();
    bool isOnline2();
    std::string getPriceAsString(std::string productId);
    void showNativeMessageBox(const char* text);
    void invokeBrowser(const char* address);
    void postOnFacebook(const char* text);
    void postOnTwitter(const char* text);
    void invokeAchievement(const char* id);
    void invokeScore(int score);
    void showAchievements();
    void showLeaderboards(bool flag);
    void ntf_game_reactivated_after_pause();
    void ntf_time_to_initialize_morbank();
    void ntf_application_enter_background();
    void ntf_application_enter_foreground();
    void request_charboost_show_campaign(int campaign);
    bool request_charboost_is_campaign_cashed(int campaign);
    // Ends the director; Java's quitApp is not called.
    void request_quit_app();
};
