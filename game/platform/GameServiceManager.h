#pragma once
#include <functional>
#include <map>
#include <string>

#include "libs/GuiSystem2/Event.h"

// The face of the platform's services that screens and controllers own, one per owner. It keeps
// no state: every operation forwards to the text table, the Java bridge or the host's utility, or
// does nothing on this platform.
class GameServiceManager {
public:
    // One analytics event as the game hands it over; a plain event has no key and no value.
    struct AnalyticsEvent {
        std::string event;
        bool hasAttribute;
        std::string key;
        std::string value;
    };
    using AnalyticsWatcher = std::function<void(const AnalyticsEvent&)>;

    // The statistics page's weekly scores pass 1, the options panel 2.
    enum LeaderboardTimeframe : int { LEADERBOARD_TODAY = 0, LEADERBOARD_WEEK = 1, LEADERBOARD_ALL_TIME = 2 };

    // The makers' pages that the like and follow rows open.
    static const char* const SocialPageAddress;
    static const char* const MicroblogPageAddress;
    // The short links to the game's page in score posts.
    static const char* const FacebookPostLink;
    static const char* const TwitterPostLink;

    GameServiceManager() = default;
    // A copy gets its own, empty event.
    GameServiceManager(const GameServiceManager&) {}
    GameServiceManager& operator=(const GameServiceManager&) { return *this; }

    // Nothing fires it yet.
    Event<GameServiceManager*> ServiceEvent;

    // The on-screen text of a "TXT__" key; a missing key gives "" after a warning.
    std::string getLocalizedString(const std::string& key) const;

    void ShowAchievements() const;
    void ShowLeaderBoards(LeaderboardTimeframe timeframe) const;
    void ShowMoreGames() const;
    // Opens the more-games page; no ad is involved.
    void ShowChartBoost() const;
    bool IsOnline() const;
    void UnlockAchievement(const std::string& id) const;
    // The platform keeps one board, so the board's name stays here.
    void ApplyScore(const std::string& board, int score) const;
    void LikeOnFacebook() const;
    void ShowFacebook() const;
    void ShowTwitter() const;
    // The platform posts every text the same way, so the flag stays here.
    void PostOnFaceBook(const std::string& text, bool flag) const;
    void PostOnTwitter(const std::string& text) const;
    void ShowOffers() const;
    // "Unknown" until Java reports it.
    std::string getAppVersion() const;
    // The native yes/no prompt of the continue offer; an unknown pack shows nothing.
    void request_show_ios_buy_message(int missingStars, const std::string& productId) const;
    void PostOnFaceBookFailed(int);
    void PostOnFaceBookCompleted(int);

    // No launch ad is shown on this platform.
    bool GameCenterInitializationDone() const { return false; }
    bool IsExternalMusicPlaying() const { return false; }

    // This platform has no analytics service: events end here and reach neither Java nor the log.
    void flurry_track_event(const std::string& event);
    void flurry_track_event_with_attribute(const std::string& event, const std::string& key,
                                           const std::string& value);
    void flurry_track_event_with_attributes(const std::string&, std::map<std::string, std::string>&) {}

    // Hooks of other platforms.
    void InvokeAppIRater() {}
    void SavePngFileToPhotoRoll(const std::string&) {}
    void CheckStartup() {}
    void MobileAppTrackingEvent() {}
    void MobileAppTrackingGameOpen() {}
    void MobileAppTrackingGameClose() {}
    void test() {}
    void request_show_ios_message(const std::string&, const std::string&, const std::string&, const std::string&) {}

    // Lets a test see the events that end here; nullptr stops watching. Sends nothing anywhere.
    static void setAnalyticsWatcher(AnalyticsWatcher watcher);

private:
    static void watch(const AnalyticsEvent& event);
};
