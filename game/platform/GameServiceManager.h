#pragma once
#include <functional>
#include <string>

// The face of the platform's services that screens and controllers own, one per owner.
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

    // The on-screen text of a "TXT__" key; a missing key gives "" after a warning.
    std::string getLocalizedString(const std::string& key) const;

    bool IsOnline() const;
    void UnlockAchievement(const std::string& id) const;
    // The platform keeps one board, so the board's name stays here.
    void ApplyScore(const std::string& board, int score) const;

    // This platform has no analytics service: events end here and reach neither Java nor the log.
    void flurry_track_event(const std::string& event);
    void flurry_track_event_with_attribute(const std::string& event, const std::string& key,
                                           const std::string& value);

    // Lets a test see the events that end here; nullptr stops watching. Sends nothing anywhere.
    static void setAnalyticsWatcher(AnalyticsWatcher watcher);

private:
    static void watch(const AnalyticsEvent& event);
};
