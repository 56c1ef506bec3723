#pragma once
#include <string>

#include "game/core/Singleton.h"
#include "game/level/ObstaclesTypes.h"
#include "game/platform/GameServiceManager.h"
#include "game/shop/ShopDef.h"
#include "game/xmas/XmasBoosterDef.h"
#include "game/xmas/XmasController.h"

// Where a star purchase was started.
namespace BEGIN_IAP_PORT {
enum type { MENU_CONTINUE = 0, MENU_SHOP = 1 };
}

// Turns what happens in the game into analytics events: an event name, mostly with one key and a
// text value (numbers as bucket labels or as decimal text with thousands separators).
class FlurryController : public Singleton<FlurryController> {
public:
    void ntf_meters_pr_session(int metres);
    void ntf_stars_pr_session(int stars);
    void ntf_orange_stars_pr_session(int count);
    // An obstacle without an analytics name warns and sends nothing.
    void ntf_killing_obstacle(OBSTACLES_TYPES::OBSTACLES_TYPE type);
    void ntf_died_in_tmx(const std::string&) {}

    void ntf_headstart_use();
    void ntf_mega_headstart_use();
    void ntf_continue_use();
    void ntf_headstart_but_clik() {}
    void ntf_continue_but_clik() {}

    void ntf_facebook_share_score();
    void ntf_twitter_share_score();
    void ntf_everyplay_share_score();
    void ntf_facebook_share_diploma();
    void ntf_twitter_share_diploma();
    void ntf_everyplay_share_diploma();

    // Items without an analytics name send nothing.
    void ntf_shop_item_bought(ShopDef::SHOP_ITEM_TYPE type, int level);
    void ntf_rank(int rank);
    void ntf_got_day_present(int counter);

    // A day outside the calendar warns and sends nothing.
    void ntf_xmas_play_challenge(XMAS_DAY::type day);
    void ntf_xmas_accomplish_challenge(XMAS_DAY::type day);
    void ntf_xmas_booster_bought(BOOSTER::TYPE booster);
    void ntf_xmas_all_challenges_completed();

    void ntf_gameover_continue_skipped_because_no_sku_items_fetched();
    // The count is sent only for a used continue; whether it was used is always sent.
    void ntf_gameover_continue_used(int count, bool used);
    void ntf_nextpeer_use(bool fromStartScreen, bool play);

    // The purchase funnel remembers the product id here and the start point in ntf_stars_buy_begin;
    // both stay until they are set again.
    void ntf_purchase_process_begin(const std::string& productId, bool itemsFetched);
    void ntf_purchase_process_sucess();
    void ntf_purchase_process_failed();
    void ntf_purchase_process_retry_when_failed();
    void ntf_purchase_process_cancel();
    void ntf_stars_buy_begin(const std::string& productId, BEGIN_IAP_PORT::type port);
    void ntf_stars_buy_success(const std::string&) {}
    void ntf_get_stars_but_click_score() {}
    void ntf_get_stars_but_click_shop() {}

    void ntf_offerwall_launched();
    void ntf_watch_video_get_continue();
    void ntf_watch_video_get_stars();
    void ntf_watch_video_get_powerup();
    void ntf_ad_show_success() {}
    void ntf_ad_show_failed() {}

private:
    void send(const std::string& event, const std::string& key, const std::string& value);
    void logEvent(const std::string& a, const std::string& b);
    void sendDay(const char* function, const std::string& key, XMAS_DAY::type day);
    static std::string number(int n);
    static void writeDbg(const std::string& text);

    GameServiceManager services;
    std::string purchaseId = "NOT SET";
    std::string purchaseStartPoint = "NOT SET";
};
