#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"

namespace AD_CAMPAIGN {
enum type { LAUNCH = 0, GAMEOVER = 1, VIDEO = 2, ANY = 4 };
}

namespace AD_SERVICE {
enum type { CHARTBOOST = 0, APPLIFIER = 1, ADDAPPTR = 2, VUNGLE = 3, ADCOLONY = 4, NONE = 7 };
}

// The ad scheduler. So far only its priority table, which the service settings fill.
class AdController : public Singleton<AdController> {
public:
    using Priority = std::pair<AD_SERVICE::type, int>;

    // Show requests are made only while ads are allowed.
    void ntf_okayToShowAds(bool allowed);
    // Arms the launch ad, unless the launch cooldown still runs.
    void ntf_game_opens();
    void update() {}
    // The next game-over ad is skipped.
    void setGoingToIngameMenuFromStartMenu() { skipNextGameOverAd = true; }
    bool isOkayToShowAds() const { return adsAllowed; }
    int getLaunchCountdown() const { return launchCountdown; }
    int getLaunchCooldown() const { return launchCooldown; }

    void ntf_server_info____new_priorities_fetched();
    // Updates or appends the service's entry, keeps the campaign's list in descending priority
    // (equal priorities keep their order) and prints the table.
    void ntf_server_info____setPriority(AD_CAMPAIGN::type campaign, AD_SERVICE::type service, int priority);
    void ntf_server_info____no_ads_periode(int seconds) { noAdsPeriod = seconds; }

    // The campaign's services, highest priority first; empty when the campaign has none.
    std::vector<Priority> getPriorityList(AD_CAMPAIGN::type campaign) const;
    int getNoAdsPeriod() const { return noAdsPeriod; }

    static std::string get_ad_campaign_name(AD_CAMPAIGN::type campaign);
    static std::string get_ad_service_name(AD_SERVICE::type service);

private:
    void writeDbg() const;

    bool adsAllowed = false;
    bool skipNextGameOverAd = false;
    // Updates until the launch campaign is requested; -1 while not armed.
    int launchCountdown = -1;
    // Updates before the launch ad may be armed again.
    int launchCooldown = 0;
    std::map<AD_CAMPAIGN::type, std::vector<Priority>> priorities;
    int noAdsPeriod = 300;
};
