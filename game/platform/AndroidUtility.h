#pragma once
#include <cstdint>
#include <string>

#include "game/core/Singleton.h"

// What the game knows about its host, and the logging core every game line passes. It turns the
// application's trips to the background into pause requests for the menus and notices for Java.
class AndroidUtility : public Singleton<AndroidUtility> {
public:
    // flag 1 marks ad lines; the text reaches the log as data.
    void debugLog(const std::string& text, int flag);

    std::string getVersionNumer() const { return versionNumber; }
    void setVersionNumer(const std::string& version) { versionNumber = version; }
    std::string getDeviceOrientation() const { return deviceOrientation; }
    void setDeviceOrientation(const std::string& orientation) { deviceOrientation = orientation; }

    // Asks Java; false when Java cannot answer.
    bool isOnline();
    bool android_device_is_paused() const { return paused; }

    void ntf_android_device_pause();
    void ntf_app_enter_background();
    void ntf_app_enter_foreground();
    void ntf_stop();
    void update();
    void update_morbank();
    void ntf_this_is_a_good_time_to_initialize_morbank();

    void showFeedView();
    void hideFeedView();
    void morbankNtfStars(int stars);
    void morbankNtfLaunch();
    void flurryLogEvent(const std::string& event);
    void launchAppirater();
    void showMoreApps();

    static const char* const LogTag;

private:
    // The deferred start of the publisher's SDK: first a trip to the background, then a good moment.
    enum PublisherStartState : int32_t { MBSS_IDLE = 0, MBSS_PAUSE = 1, MBSS_WAIT_TILL_A_GOOD_TIME = 2,
                                         MBSS_MB_INITIALIZE = 3 };

    void log(const std::string& text) { debugLog(text, 0); }

    std::string versionNumber = "Unknown";
    std::string deviceOrientation = "Unknown";
    bool paused = false;
    int32_t moreAppsCooldown = -1;
    int32_t publisherStartState = MBSS_IDLE;
    bool stopped = false;
};
