/*
 * Translates game happenings into analytics events. The ntf_ methods pick an event name, key and
 * value, with counts reduced to range labels and types looked up in name tables, and pass them to
 * send, or to logEvent for events without attributes. The only state is the product id and start
 * point of a purchase, which the later purchase reports reuse. The start point and the purchase
 * begin must therefore be reported before the outcome, or the outcome carries old values or "NOT
 * SET".
 */
#include "game/services/FlurryController.h"

#include <climits>
#include <iostream>

#include "game/core/UtilityController.h"

namespace {

// A count above `above` gets `label`; rows are tried from the top down and the last row, whose bound
// is not read, takes the rest.
struct Bucket {
    // The bound is exclusive: a count equal to it falls through to a lower row.
    int above;
    const char* label;
};

// Marks the closing row of a table; the search never compares against it.
constexpr int kRest = INT_MIN;

// Bounds must fall from row to row, since the first match wins. 3001 metres gives "3000+", exactly
// 3000 gives "2000-3000", and 50 or less, negative numbers included, gives "0-50".
constexpr Bucket kMetreBuckets[] = {
    {3000, "3000+"},   {2000, "2000-3000"}, {1500, "1500-2000"}, {1000, "1000-1500"},
    {750, "750-1000"}, {500, "500-750"},    {300, "300-500"},    {200, "200-300"},
    {150, "150-200"},  {100, "100-150"},    {50, "50-100"},      {kRest, "0-50"},
};

// Finer at the low end than at the high end. 10 stars give "0-10" and 11 give "10-20", so a number
// shared by two labels belongs to the lower one.
constexpr Bucket kStarBuckets[] = {
    {1000, "1000+"},  {700, "700-1000"}, {500, "500-700"}, {350, "350-500"}, {250, "250-350"},
    {200, "200-250"}, {150, "150-200"},  {100, "100-150"}, {75, "75-100"},   {50, "50-75"},
    {30, "30-50"},    {20, "20-30"},     {10, "10-20"},    {kRest, "0-10"},
};

// Small whole counts, so the labels do not overlap: 13 is above 12 and gives "13+", 12 gives
// "9-12", 3 is above 2 and gives "3", and 0 passes all the bounds and gives "0".
constexpr Bucket kOrangeStarBuckets[] = {
    {12, "13+"}, {8, "9-12"}, {5, "6-8"}, {3, "4-5"}, {2, "3"}, {1, "2"}, {0, "1"}, {kRest, "0"},
};

// The table's length is deduced from the array, so rows can be added without changing a count
// elsewhere.
template <size_t N>
const char* bucketOf(const Bucket (&buckets)[N], int n) {
    // Stops one row early, which leaves the last row as the answer when no bound was exceeded.
    for (size_t i = 0; i + 1 < N; ++i)
        if (n > buckets[i].above) return buckets[i].label;
    return buckets[N - 1].label;
}

struct ObstacleName {
    OBSTACLES_TYPES::OBSTACLES_TYPE type;
    const char* name;
};

// The names are what analytics receives, so renaming one starts a new value there. A new obstacle
// type needs a row here before its kills are reported.
constexpr ObstacleName kObstacleNames[] = {
    {OBSTACLES_TYPES::OBSTACLES_ROCK, "OBSTACLES_ROCK"},
    {OBSTACLES_TYPES::OBSTACLES_CLIFF, "OBSTACLES_CLIFF"},
    {OBSTACLES_TYPES::OBSTACLES_LOG_SMALL, "OBSTACLES_LOG_SMALL"},
    {OBSTACLES_TYPES::OBSTACLES_LOG_SMALL_BURNING, "OBSTACLES_LOG_SMALL_BURNING"},
    {OBSTACLES_TYPES::OBSTACLES_LOG_BIG, "OBSTACLES_LOG_BIG"},
    {OBSTACLES_TYPES::OBSTACLES_LOG_BIG_BURNING, "OBSTACLES_LOG_BIG_BURNING"},
    {OBSTACLES_TYPES::OBSTACLES_BRIDGE_SHORT, "OBSTACLES_BRIDGE_SHORT"},
    {OBSTACLES_TYPES::OBSTACLES_BRIDGE_MEDIUM, "OBSTACLES_BRIDGE_MEDIUM"},
    {OBSTACLES_TYPES::OBSTACLES_BRIDGE_LONG, "OBSTACLES_BRIDGE_LONG"},
    {OBSTACLES_TYPES::OBSTACLES_PIRANHIA, "OBSTACLES_PIRANHIA"},
    {OBSTACLES_TYPES::OBSTACLES_PELINORA_CANOO, "OBSTACLES_PELINORA_CANOO"},
    {OBSTACLES_TYPES::OBSTACLES_INVISIBLE_SPHERE, "OBSTACLES_INVISIBLE_SPHERE"},
};

// Power-ups carry their upgrade level after the name.
struct ShopItemName {
    ShopDef::SHOP_ITEM_TYPE type;
    const char* name;
    bool withLevel;
};

// The level is appended directly to the name, so names with a level end in "up:" while the others
// stand complete.
constexpr ShopItemName kShopItemNames[] = {
    {ShopDef::POWERUP_ROCKET, "POWERUP_ROCKET up:", true},
    {ShopDef::POWERUP_MAGNET, "POWERUP_MAGNET up:", true},
    {ShopDef::POWERUP_SUPERSTAR, "POWERUP_SUPERSTAR up:", true},
    {ShopDef::POWERUP_SHIELD, "POWERUP_SHIELD up:", true},
    {ShopDef::ABILITY_DOUBLE_JUMP, "ABILITY_DOUBLE_JUMP", false},
    {ShopDef::ABILITY_DOUBLE_DIVE, "ABILITY_DOUBLE_DIVE", false},
    {ShopDef::ABILITY_SIDESTEP, "ABILITY_SIDESTEP", false},
    {ShopDef::SEASONTHEME_SUMMER, "SEASONTHEME_SUMMER", false},
    {ShopDef::SEASONTHEME_AUTOMN, "SEASONTHEME_AUTOMN", false},
    {ShopDef::SEASONTHEME_WINTER, "SEASONTHEME_WINTER", false},
    {ShopDef::TOVIKTYPE_TOVIK, "TOVIKTYPE_TOVIK", false},
    {ShopDef::TOVIKTYPE_DAROR, "TOVIKTYPE_DAROR", false},
    {ShopDef::WALLPAPER_PELINORA, "WALLPAPER_PELINORA", false},
    {ShopDef::WALLPAPER_DAROR, "WALLPAPER_DAROR", false},
    {ShopDef::WALLPAPER_ROCKET, "WALLPAPER_ROCKET", false},
    {ShopDef::WALLPAPER_TOVIK, "WALLPAPER_TOVIK", false},
    {ShopDef::UTILITY_HEADSTART, "UTILITY_HEADSTART", false},
    {ShopDef::UTILITY_HEADSTART_MEGA, "UTILITY_HEADSTART_MEGA", false},
    {ShopDef::UTILITY_CONTINUE, "UTILITY_CONTINUE", false},
};

// Linear search over any table whose rows have a type field; the first match wins. The pointer
// refers to a constant table and stays valid for the whole run.
template <class Row, size_t N, class Type>
const Row* rowOf(const Row (&rows)[N], Type type) {
    for (const Row& row : rows)
        if (row.type == type) return &row;
    // Callers must test for null, as not every type has a row.
    return nullptr;
}

} // namespace

void FlurryController::ntf_meters_pr_session(int metres) {
    send("SESSION_INFO", "METERS_PR_SESSION", bucketOf(kMetreBuckets, metres));
}

void FlurryController::ntf_stars_pr_session(int stars) {
    send("SESSION_INFO", "STARS_PR_SESSION", bucketOf(kStarBuckets, stars));
}

void FlurryController::ntf_orange_stars_pr_session(int count) {
    send("SESSION_INFO", "ORANGE_STARS", bucketOf(kOrangeStarBuckets, count));
}

void FlurryController::ntf_killing_obstacle(OBSTACLES_TYPES::OBSTACLES_TYPE type) {
    const ObstacleName* row = rowOf(kObstacleNames, type);
    if (!row) {
        UtilityController::I()->writeWarning("FlurryController::", "ntf_killing_obstacle", "TYPE WAS NOT RECOGNIZED");
        return;
    }
    send("SESSION_INFO", "KILLING_OBSTACLE", row->name);
}

void FlurryController::ntf_headstart_use() { send("UTILITY_USAGE", "UTILITY_USAGE", "HEADSTART"); }
void FlurryController::ntf_mega_headstart_use() { send("UTILITY_USAGE", "UTILITY_USAGE", "MEGA HEADSTART"); }
void FlurryController::ntf_continue_use() { send("UTILITY_USAGE", "UTILITY_USAGE", "CONTINUE"); }

void FlurryController::ntf_facebook_share_score() { send("SHARE", "SHARE", "FACEBOOK SCORE"); }
void FlurryController::ntf_twitter_share_score() { send("SHARE", "SHARE", "TWITTER SCORE"); }
void FlurryController::ntf_everyplay_share_score() { send("SHARE", "SHARE", "EVERYPLAY SCORE"); }
void FlurryController::ntf_facebook_share_diploma() { send("SHARE", "SHARE", "FACEBOOK DIPLOMA"); }
void FlurryController::ntf_twitter_share_diploma() { send("SHARE", "SHARE", "TWITTER DIPLOMA"); }
void FlurryController::ntf_everyplay_share_diploma() { send("SHARE", "SHARE", "EVERYPLAY DIPLOMA"); }

// For a rocket at level 3 the value is "POWERUP_ROCKET up:3"; for an ability the level is ignored.
// Unlike an unknown obstacle, an unknown item leaves no warning.
void FlurryController::ntf_shop_item_bought(ShopDef::SHOP_ITEM_TYPE type, int level) {
    const ShopItemName* row = rowOf(kShopItemNames, type);
    if (!row) return;
    send("SHOP_USAGE", "SHOP_USAGE", row->withLevel ? row->name + number(level) : row->name);
}

void FlurryController::ntf_rank(int rank) { send("CHECKPOINT", "CHECKPOINT", "RANK_" + number(rank)); }

// Counters above 10 share one value: 10 and 14 both send "10". There is no lower limit.
void FlurryController::ntf_got_day_present(int counter) {
    send("DAY_PRESENT", "DAY_PRESENT", number(counter > 10 ? 10 : counter));
}

// The first argument serves only the warning text; the key is what tells playing a challenge from
// accomplishing it.
void FlurryController::ntf_xmas_play_challenge(XMAS_DAY::type day) {
    sendDay("ntf_xmas_play_challenge", "PLAYING CHALLENGE", day);
}

void FlurryController::ntf_xmas_accomplish_challenge(XMAS_DAY::type day) {
    sendDay("ntf_xmas_accomplish_challenge", "ACCOMPLISHED CHALLENGE", day);
}

void FlurryController::ntf_xmas_booster_bought(BOOSTER::TYPE booster) {
    send("XMAS_CHALLENGES", "BOOSTER PURCHASE", XmasBoosterDef::I()->getDbgName(booster));
}

void FlurryController::ntf_xmas_all_challenges_completed() {
    send("XMAS_CHALLENGES", "ALL ACCOMPLISHED", "ALL ACCOMPLISHED");
}

void FlurryController::ntf_gameover_continue_skipped_because_no_sku_items_fetched() {
    send("GAMEOVER_CONTINUE", "GAMEOVER_CONTINUE_SKIPPED_BECAUSE_NO_ITEMS_FETCHED", "x");
}

// A used continue sends two events, the count and then "YES"; an unused one sends only "NO", and
// its count is dropped.
void FlurryController::ntf_gameover_continue_used(int count, bool used) {
    if (used) send("GAMEOVER_CONTINUE", "GAMEOVER_CONTINUE", number(count));
    send("GAMEOVER_CONTINUE", "CONTINUE USED", used ? "YES" : "NO");
}

void FlurryController::ntf_nextpeer_use(bool fromStartScreen, bool play) {
    const std::string from = fromStartScreen ? "Leaving Startscreen, " : "Leaving Ingame Menu, ";
    send("NEXTPEER", "NEXTPEER", from + (play ? "Play Nextpeer" : "Dont Play Nextpeer"));
}

// The id is stored before the first send, because that send and the later outcome reports read it
// from the member. The second event leaves the product out, so that purchases can be counted
// across products.
void FlurryController::ntf_purchase_process_begin(const std::string& productId, bool itemsFetched) {
    writeDbg("IAP BEGIN");
    purchaseId = productId;
    send("IAP", "BEGIN", purchaseId);
    send("IAP", "OVERVIEW", itemsFetched ? "BEGIN" : "BEGIN_ITEMS_NOT_FETCHED");
}

// The start point is sent only on success, so BEGIN_PORT counts completed purchases and not
// attempts. The stored values are not reset afterwards.
void FlurryController::ntf_purchase_process_sucess() {
    writeDbg("IAP SUCCESS, port: " + purchaseStartPoint);
    send("IAP", "SUCCESS", purchaseId);
    send("IAP", "OVERVIEW", "SUCCESS");
    send("IAP", "BEGIN_PORT", purchaseStartPoint);
}

void FlurryController::ntf_purchase_process_failed() {
    writeDbg("IAP FAILED");
    send("IAP", "FAILED", purchaseId);
    send("IAP", "OVERVIEW", "FAILED");
}

// A retry adds nothing to OVERVIEW, which holds only beginnings and outcomes.
void FlurryController::ntf_purchase_process_retry_when_failed() {
    writeDbg("IAP RETRY");
    send("IAP", "RETRY", purchaseId);
}

void FlurryController::ntf_purchase_process_cancel() {
    writeDbg("IAP CANCEL");
    send("IAP", "CANCEL", purchaseId);
    send("IAP", "OVERVIEW", "CANCEL");
}

// The product id is ignored here; it arrives with ntf_purchase_process_begin. A port outside the
// two cases leaves the previous start point in place.
void FlurryController::ntf_stars_buy_begin(const std::string&, BEGIN_IAP_PORT::type port) {
    switch (port) {
    case BEGIN_IAP_PORT::MENU_CONTINUE: purchaseStartPoint = "MENU_CONTINUE"; break;
    case BEGIN_IAP_PORT::MENU_SHOP: purchaseStartPoint = "MENU_SHOP"; break;
    }
}

void FlurryController::ntf_offerwall_launched() { logEvent("TAPJOY_OFFERWALL", ""); }
// The trailing space in the first part separates the words, since logEvent joins both parts into
// one event name: "WATCH_VIDEO_GET FREE CONTINUE".
void FlurryController::ntf_watch_video_get_continue() { logEvent("WATCH_VIDEO_GET ", "FREE CONTINUE"); }
void FlurryController::ntf_watch_video_get_stars() { logEvent("WATCH_VIDEO_GET ", "FREE STARS"); }
void FlurryController::ntf_watch_video_get_powerup() { logEvent("WATCH_VIDEO_GET ", "FREE POWERUP"); }

void FlurryController::send(const std::string& event, const std::string& key, const std::string& value) {
    services.flurry_track_event_with_attribute(event, key, value);
}

void FlurryController::logEvent(const std::string& a, const std::string& b) { services.flurry_track_event(a + b); }

// Both ends of the calendar are included. The number sent is one above the enum's value, so a day
// with value 4 becomes "DAY_5".
void FlurryController::sendDay(const char* function, const std::string& key, XMAS_DAY::type day) {
    if (day < XMAS_DAY::FIRST || day > XMAS_DAY::LAST) {
        UtilityController::I()->writeWarning("FlurryController::", function, "DAY WAS NOT RECOGNIZED");
        return;
    }
    send("XMAS_CHALLENGES", key, "DAY_" + number(day + 1));
}

// Thousands are separated, so 1500 is sent as "1,500" and not as bare digits.
std::string FlurryController::number(int n) { return UtilityController::I()->intToString(n, true); }

void FlurryController::writeDbg(const std::string& text) { std::cout << "FLURRY: " << text << std::endl; }
