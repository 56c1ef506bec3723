#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "game/services/AdServicePriorityCtrl.h"
#include "game/services/AdTypes.h"
#include "game/services/ShowAdRequest.h"
#include "libs/GuiSystem2/Event.h"

// The ad scheduler: shows campaigns at the game's fixed moments, through the campaign's services in
// priority order, only while the screens allow ads, and never two game-over ads too close together.
class AdController : public Singleton<AdController> {
public:
    using Priority = std::pair<AD_SERVICE::type, int>;

    AdController();
    ~AdController();

    // The end of a rewarded video.
    Event<bool> VideoDone;

    void update();
    // Turning ads off also drops the current request.
    void ntf_okayToShowAds(bool allowed);
    void ntf_level_complete();
    // Arms the launch ad, unless the launch cooldown still runs.
    void ntf_game_opens();
    // The next game-over moment shows no ad.
    void setGoingToIngameMenuFromStartMenu() { skipNextGameoverAd = true; }
    void show_ads(AD_CAMPAIGN::type campaign);
    void dont_show_ads();
    bool is_video_ready();
    void show_video();
    void ntf_video_done(bool done) { VideoDone(done); }
    void test() { show_ads(AD_CAMPAIGN::VIDEO); }
    bool adsAlowed() const { return adsAllowed; }
    bool isOkayToShowAds() const { return adsAllowed; }
    void ntf_adWithSound_begin();
    void ntf_adWithSound_end();

    void ntf_server_info____new_priorities_fetched();
    // Updates or appends the service's entry, keeps the campaign's list in descending priority
    // (equal priorities keep their order) and prints the table.
    void ntf_server_info____setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service, int priority);
    void ntf_server_info____no_ads_periode(int seconds) { noAdsPeriod = seconds; }

    // The campaign's services, highest priority first; empty, after a warning, when it has none.
    std::vector<Priority> getPriorityList(AD_CAMPAIGN::type campaign);
    int getNoAdsPeriod() const { return noAdsPeriod; }
    int getLaunchCountdown() const { return launchCountdown; }
    int getLaunchCooldown() const { return launchCooldown; }
    int getLastGameoverAd() const { return lastGameoverAd; }
    const ShowAdRequest* getCurrentRequest() const { return request.get(); }

    static std::string get_ad_campaign_name(AD_CAMPAIGN::type campaign);
    static std::string get_ad_service_name(AD_SERVICE::type service);

private:
    bool readyToShowGameoverAd() const;
    void gameoverAdBegan(bool);
    void updateLaunchAd();
    // Calls the action with each service of the video list, all priorities, until it answers true.
    template <class Action> bool firstReadyVideoService(Action action);

    bool adsAllowed = false;
    // Updates until the launch campaign is requested; -1 while not armed.
    int launchCountdown = -1;
    // Seconds of the time stamp at which the last game-over ad began; -1 before the first.
    int lastGameoverAd = -1;
    int noAdsPeriod = 300;
    // Updates before the launch ad may be armed again.
    int launchCooldown = 0;
    bool skipNextGameoverAd = false;
    std::unique_ptr<ShowAdRequest> request;
    std::unique_ptr<AdServicePriorityCtrl> priorities;
    GameServiceManager services;
};
