/*
 * Checks which analytics events the controller sends for each game hook: event name, key, value
 * and whether an attribute goes with it. The fixture installs a watcher that copies events into a
 * list in the order they are sent, and most checks compare the whole list, so a surplus or
 * reordered event fails too. The controller is a singleton that remembers the purchase id and the
 * start point between calls. The table tests therefore delete it after each case, while the funnel
 * test depends on that memory. Log lines and standard output are captured where a hook warns or
 * prints.
 */
#include "game/services/FlurryController.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidUtility.h"
#include "tests/support/LogCapture.h"

namespace {

using Analytics = GameServiceManager::AnalyticsEvent;

// A keyed event as the tables write it; a plain one has no key.
struct Sent {
    std::string event;
    std::string key;
    std::string value;
    // Stands last and defaults to true so that the tables can write a keyed event as three
    // strings; plain() passes false itself.
    bool hasAttribute = true;

    // The attribute flag takes part in the comparison, so a plain event is not equal to a keyed
    // one whose key and value are empty.
    bool operator==(const Sent& o) const {
        return event == o.event && key == o.key && value == o.value && hasAttribute == o.hasAttribute;
    }
};

// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages;
// without it a mismatch would be shown as raw bytes.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << (s.hasAttribute ? "" : "plain ") << '"' << s.event << "\" / \"" << s.key << "\" / \"" << s.value << '"';
}

Sent plain(const std::string& event) { return {event, "", "", false}; }

using Events = std::vector<Sent>;
using Call = std::function<void(FlurryController&)>;

// One row of a table test: the label is used only in the failure message, and the expected list
// has to match in full and in order. The call takes the controller as a parameter, so a table can
// be built before the controller it will run on exists.
struct Case {
    const char* what;
    Call call;
    Events expected;
};

class FlurryControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameServiceManager::setAnalyticsWatcher([this](const Analytics& e) {
            sent.push_back({e.event, e.key, e.value, e.hasAttribute});
        });
    }
    void TearDown() override {
        // The watcher holds a pointer to this fixture, so it is removed before anything else. Left
        // in place, it would write into a destroyed list when a later event is sent.
        GameServiceManager::setAnalyticsWatcher(nullptr);
        delete FlurryController::existing();
        delete XmasBoosterDef::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
    }

    // Each case runs on a fresh controller, so remembered purchase texts do not carry over.
    void expectCases(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The order matters: the list is emptied, I() builds a controller because the last
            // case deleted its own, the call runs, the list is compared, and then the controller
            // goes. Emptying first also drops events sent earlier in the test.
            sent.clear();
            c.call(*FlurryController::I());
            EXPECT_EQ(sent, c.expected) << c.what;
            delete FlurryController::existing();
        }
    }

    Events sent;
};

Sent session(const char* key, const char* value) { return {"SESSION_INFO", key, value}; }

TEST_F(FlurryControllerTest, RunNumbersGoIntoTheirBucketsAtEveryEdge) {
    struct Edge {
        int n;
        const char* metres;
        const char* stars;
        const char* orange;
    };
    // Each row feeds one number to all three hooks. An upper bound belongs to the lower bucket: 50
    // metres give 0-50 and 51 give 50-100, while 10 stars give 0-10 and 11 give 10-20. Orange
    // stars have a bucket each for 0 to 3 and share wider ones from 4 on. Numbers below zero, down
    // to INT_MIN, land in the first bucket, and whatever exceeds the last bound, up to INT_MAX,
    // lands in the open one.
    const Edge edges[] = {
        {-5, "0-50", "0-10", "0"},           {0, "0-50", "0-10", "0"},
        {1, "0-50", "0-10", "1"},            {2, "0-50", "0-10", "2"},
        {3, "0-50", "0-10", "3"},            {4, "0-50", "0-10", "4-5"},
        {5, "0-50", "0-10", "4-5"},          {6, "0-50", "0-10", "6-8"},
        {8, "0-50", "0-10", "6-8"},          {9, "0-50", "0-10", "9-12"},
        {10, "0-50", "0-10", "9-12"},        {11, "0-50", "10-20", "9-12"},
        {12, "0-50", "10-20", "9-12"},       {13, "0-50", "10-20", "13+"},
        {20, "0-50", "10-20", "13+"},        {21, "0-50", "20-30", "13+"},
        {30, "0-50", "20-30", "13+"},        {31, "0-50", "30-50", "13+"},
        {50, "0-50", "30-50", "13+"},        {51, "50-100", "50-75", "13+"},
        {75, "50-100", "50-75", "13+"},      {76, "50-100", "75-100", "13+"},
        {100, "50-100", "75-100", "13+"},    {101, "100-150", "100-150", "13+"},
        {150, "100-150", "100-150", "13+"},  {151, "150-200", "150-200", "13+"},
        {200, "150-200", "150-200", "13+"},  {201, "200-300", "200-250", "13+"},
        {250, "200-300", "200-250", "13+"},  {251, "200-300", "250-350", "13+"},
        {300, "200-300", "250-350", "13+"},  {301, "300-500", "250-350", "13+"},
        {350, "300-500", "250-350", "13+"},  {351, "300-500", "350-500", "13+"},
        {500, "300-500", "350-500", "13+"},  {501, "500-750", "500-700", "13+"},
        {700, "500-750", "500-700", "13+"},  {701, "500-750", "700-1000", "13+"},
        {750, "500-750", "700-1000", "13+"}, {751, "750-1000", "700-1000", "13+"},
        {1000, "750-1000", "700-1000", "13+"}, {1001, "1000-1500", "1000+", "13+"},
        {1500, "1000-1500", "1000+", "13+"}, {1501, "1500-2000", "1000+", "13+"},
        {2000, "1500-2000", "1000+", "13+"}, {2001, "2000-3000", "1000+", "13+"},
        {3000, "2000-3000", "1000+", "13+"}, {3001, "3000+", "1000+", "13+"},
        {INT_MIN, "0-50", "0-10", "0"},      {INT_MAX, "3000+", "1000+", "13+"},
    };
    for (const Edge& e : edges) {
        sent.clear();
        // The same controller serves all the rows and only the list is emptied, so a number
        // carried over from the row before would show up as a wrong bucket.
        FlurryController* flurry = FlurryController::I();
        flurry->ntf_meters_pr_session(e.n);
        flurry->ntf_stars_pr_session(e.n);
        flurry->ntf_orange_stars_pr_session(e.n);
        // The order follows the three calls above, since the events are compared as a sequence.
        const Events expected = {session("METERS_PR_SESSION", e.metres), session("STARS_PR_SESSION", e.stars),
                                 session("ORANGE_STARS", e.orange)};
        EXPECT_EQ(sent, expected) << e.n;
    }
}

TEST_F(FlurryControllerTest, TwelveObstaclesAreNamedAndTheOthersWarnAndSendNothing) {
    const std::set<int> named = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 23};
    std::set<std::string> names;
    // The range takes in the gaps between the named types, such as 11 and 14 to 22, as well as
    // values on both sides of them.
    for (int type = -1; type <= 63; ++type) {
        // A new capture for each type keeps the warning of one type from satisfying, or spoiling,
        // the check of the next.
        LogCapture log;
        sent.clear();
        FlurryController::I()->ntf_killing_obstacle(static_cast<OBSTACLES_TYPES::OBSTACLES_TYPE>(type));
        if (named.count(type)) {
            // Has to be an ASSERT because the lines below read sent[0], which does not exist in an
            // empty list. A failure here ends the whole test, not just this round.
            ASSERT_EQ(sent.size(), 1u) << type;
            EXPECT_EQ(sent[0].event, "SESSION_INFO");
            EXPECT_EQ(sent[0].key, "KILLING_OBSTACLE");
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(sent[0].value.rfind("OBSTACLES_", 0), 0u) << sent[0].value;
            names.insert(sent[0].value);
            EXPECT_TRUE(log.lines().empty()) << type;
        } else {
            EXPECT_TRUE(sent.empty()) << type;
            // The method name and the message are joined without a space in the log, and the
            // expected text has to be written the same way.
            EXPECT_TRUE(log.contains("FlurryController::ntf_killing_obstacleTYPE WAS NOT RECOGNIZED")) << type;
        }
    }
    // The set drops duplicates, so 12 names for 12 types mean that no two types share one. Which
    // name belongs to which type is checked in the next test.
    EXPECT_EQ(names.size(), named.size());
}

TEST_F(FlurryControllerTest, ObstacleNamesAreTheSystemsOwn) {
    // The names are compared letter for letter with the value sent, PIRANHIA and CANOO included,
    // so respelling one on either side alone breaks the match.
    const std::pair<int, const char*> names[] = {
        {2, "OBSTACLES_ROCK"},          {3, "OBSTACLES_CLIFF"},
        {4, "OBSTACLES_LOG_SMALL"},     {5, "OBSTACLES_LOG_SMALL_BURNING"},
        {6, "OBSTACLES_LOG_BIG"},       {7, "OBSTACLES_LOG_BIG_BURNING"},
        {8, "OBSTACLES_BRIDGE_SHORT"},  {9, "OBSTACLES_BRIDGE_MEDIUM"},
        {10, "OBSTACLES_BRIDGE_LONG"},  {12, "OBSTACLES_PIRANHIA"},
        {13, "OBSTACLES_PELINORA_CANOO"}, {23, "OBSTACLES_INVISIBLE_SPHERE"},
    };
    std::vector<Case> cases;
    // The lambda takes its own copy of the type through an initialiser, because before C++20 a
    // structured binding cannot be captured by its bare name. The lambdas run only later, inside
    // expectCases.
    for (const auto& [type, name] : names)
        cases.push_back({name,
                         [type = type](FlurryController& f) {
                             f.ntf_killing_obstacle(static_cast<OBSTACLES_TYPES::OBSTACLES_TYPE>(type));
                         },
                         {session("KILLING_OBSTACLE", name)}});
    expectCases(cases);
}

// Event and key carry the same text here, so only the value tells one item from another.
Sent shop(const std::string& value) { return {"SHOP_USAGE", "SHOP_USAGE", value}; }

TEST_F(FlurryControllerTest, ShopItemsAreNamedAndPowerUpsCarryTheirLevel) {
    using S = ShopDef;
    const std::pair<S::SHOP_ITEM_TYPE, const char*> flat[] = {
        {S::ABILITY_DOUBLE_JUMP, "ABILITY_DOUBLE_JUMP"},   {S::ABILITY_DOUBLE_DIVE, "ABILITY_DOUBLE_DIVE"},
        {S::ABILITY_SIDESTEP, "ABILITY_SIDESTEP"},         {S::SEASONTHEME_SUMMER, "SEASONTHEME_SUMMER"},
        {S::SEASONTHEME_AUTOMN, "SEASONTHEME_AUTOMN"},     {S::SEASONTHEME_WINTER, "SEASONTHEME_WINTER"},
        {S::TOVIKTYPE_TOVIK, "TOVIKTYPE_TOVIK"},           {S::TOVIKTYPE_DAROR, "TOVIKTYPE_DAROR"},
        {S::WALLPAPER_PELINORA, "WALLPAPER_PELINORA"},     {S::WALLPAPER_DAROR, "WALLPAPER_DAROR"},
        {S::WALLPAPER_ROCKET, "WALLPAPER_ROCKET"},         {S::WALLPAPER_TOVIK, "WALLPAPER_TOVIK"},
        {S::UTILITY_HEADSTART, "UTILITY_HEADSTART"},       {S::UTILITY_HEADSTART_MEGA, "UTILITY_HEADSTART_MEGA"},
        {S::UTILITY_CONTINUE, "UTILITY_CONTINUE"},
    };
    // Power-ups append their level after "up:". The row with 1234 shows that the level is written
    // with a comma between thousands, which the small levels would not reveal.
    std::vector<Case> cases = {
        {"rocket 1", [](FlurryController& f) { f.ntf_shop_item_bought(S::POWERUP_ROCKET, 1); },
         {shop("POWERUP_ROCKET up:1")}},
        {"magnet 2", [](FlurryController& f) { f.ntf_shop_item_bought(S::POWERUP_MAGNET, 2); },
         {shop("POWERUP_MAGNET up:2")}},
        {"superstar 5", [](FlurryController& f) { f.ntf_shop_item_bought(S::POWERUP_SUPERSTAR, 5); },
         {shop("POWERUP_SUPERSTAR up:5")}},
        {"shield 3", [](FlurryController& f) { f.ntf_shop_item_bought(S::POWERUP_SHIELD, 3); },
         {shop("POWERUP_SHIELD up:3")}},
        {"shield 1234", [](FlurryController& f) { f.ntf_shop_item_bought(S::POWERUP_SHIELD, 1234); },
         {shop("POWERUP_SHIELD up:1,234")}},
    };
    // Level 7 is passed for each of these items and must leave no trace in the value, unlike the
    // power-ups above.
    for (const auto& [type, name] : flat)
        cases.push_back({name, [type = type](FlurryController& f) { f.ntf_shop_item_bought(type, 7); },
                         {shop(name)}});
    expectCases(cases);
}

TEST_F(FlurryControllerTest, UnnamedShopItemsSendNothingAndDoNotWarn) {
    // Unlike an obstacle without a name, a shop item without one is passed over in silence, so the
    // log has to stay empty as well as the event list.
    for (const int type : {16, 17, 18, 19, 23, 24, -1}) {
        LogCapture log;
        FlurryController::I()->ntf_shop_item_bought(static_cast<ShopDef::SHOP_ITEM_TYPE>(type), 1);
        EXPECT_TRUE(sent.empty()) << type;
        EXPECT_TRUE(log.lines().empty()) << type;
    }
}

Sent xmas(const char* key, const std::string& value) { return {"XMAS_CHALLENGES", key, value}; }
Sent iap(const char* key, const std::string& value) { return {"IAP", key, value}; }
Sent gameover(const char* key, const std::string& value) { return {"GAMEOVER_CONTINUE", key, value}; }

// Every row starts on a controller with no purchase begun, which is why success, failure, retry
// and cancel report NOT SET as the id, and success reports it as the start point too. A begin
// sends the id first and then an OVERVIEW whose value depends on whether the items were fetched.
TEST_F(FlurryControllerTest, EveryGameEventHasItsNameKeyAndValue) {
    using F = FlurryController;
    // Day presents are capped: 11 and 14 are both sent as 10. Calendar days count from zero in the
    // enum and from one in the value, so 6 is sent as DAY_7. A successful continue sends its
    // number and then YES, while an unsuccessful one sends only NO and leaves out the -1 it was
    // given.
    expectCases({
        {"head start", [](F& f) { f.ntf_headstart_use(); }, {{"UTILITY_USAGE", "UTILITY_USAGE", "HEADSTART"}}},
        {"mega head start", [](F& f) { f.ntf_mega_headstart_use(); },
         {{"UTILITY_USAGE", "UTILITY_USAGE", "MEGA HEADSTART"}}},
        {"continue", [](F& f) { f.ntf_continue_use(); }, {{"UTILITY_USAGE", "UTILITY_USAGE", "CONTINUE"}}},
        {"fb score", [](F& f) { f.ntf_facebook_share_score(); }, {{"SHARE", "SHARE", "FACEBOOK SCORE"}}},
        {"tw score", [](F& f) { f.ntf_twitter_share_score(); }, {{"SHARE", "SHARE", "TWITTER SCORE"}}},
        {"ep score", [](F& f) { f.ntf_everyplay_share_score(); }, {{"SHARE", "SHARE", "EVERYPLAY SCORE"}}},
        {"fb diploma", [](F& f) { f.ntf_facebook_share_diploma(); }, {{"SHARE", "SHARE", "FACEBOOK DIPLOMA"}}},
        {"tw diploma", [](F& f) { f.ntf_twitter_share_diploma(); }, {{"SHARE", "SHARE", "TWITTER DIPLOMA"}}},
        {"ep diploma", [](F& f) { f.ntf_everyplay_share_diploma(); }, {{"SHARE", "SHARE", "EVERYPLAY DIPLOMA"}}},
        {"rank 3", [](F& f) { f.ntf_rank(3); }, {{"CHECKPOINT", "CHECKPOINT", "RANK_3"}}},
        {"rank 14", [](F& f) { f.ntf_rank(14); }, {{"CHECKPOINT", "CHECKPOINT", "RANK_14"}}},
        {"present 1", [](F& f) { f.ntf_got_day_present(1); }, {{"DAY_PRESENT", "DAY_PRESENT", "1"}}},
        {"present 10", [](F& f) { f.ntf_got_day_present(10); }, {{"DAY_PRESENT", "DAY_PRESENT", "10"}}},
        {"present 11", [](F& f) { f.ntf_got_day_present(11); }, {{"DAY_PRESENT", "DAY_PRESENT", "10"}}},
        {"present 14", [](F& f) { f.ntf_got_day_present(14); }, {{"DAY_PRESENT", "DAY_PRESENT", "10"}}},
        {"play first day", [](F& f) { f.ntf_xmas_play_challenge(XMAS_DAY::FIRST); },
         {xmas("PLAYING CHALLENGE", "DAY_1")}},
        {"play last day", [](F& f) { f.ntf_xmas_play_challenge(XMAS_DAY::LAST); },
         {xmas("PLAYING CHALLENGE", "DAY_25")}},
        {"accomplish day 7", [](F& f) { f.ntf_xmas_accomplish_challenge(static_cast<XMAS_DAY::type>(6)); },
         {xmas("ACCOMPLISHED CHALLENGE", "DAY_7")}},
        {"accomplish last day", [](F& f) { f.ntf_xmas_accomplish_challenge(XMAS_DAY::LAST); },
         {xmas("ACCOMPLISHED CHALLENGE", "DAY_25")}},
        {"booster speed", [](F& f) { f.ntf_xmas_booster_bought(BOOSTER::SPEED); },
         {xmas("BOOSTER PURCHASE", "speed")}},
        {"booster dodge", [](F& f) { f.ntf_xmas_booster_bought(BOOSTER::DODGE); },
         {xmas("BOOSTER PURCHASE", "dogde")}},
        {"booster unknown", [](F& f) { f.ntf_xmas_booster_bought(BOOSTER::NUM_BOOSTERS); },
         {xmas("BOOSTER PURCHASE", "not set")}},
        {"all done", [](F& f) { f.ntf_xmas_all_challenges_completed(); },
         {xmas("ALL ACCOMPLISHED", "ALL ACCOMPLISHED")}},
        {"no sku", [](F& f) { f.ntf_gameover_continue_skipped_because_no_sku_items_fetched(); },
         {gameover("GAMEOVER_CONTINUE_SKIPPED_BECAUSE_NO_ITEMS_FETCHED", "x")}},
        {"continue failed", [](F& f) { f.ntf_gameover_continue_used(-1, false); },
         {gameover("CONTINUE USED", "NO")}},
        {"first continue", [](F& f) { f.ntf_gameover_continue_used(1, true); },
         {gameover("GAMEOVER_CONTINUE", "1"), gameover("CONTINUE USED", "YES")}},
        {"second continue", [](F& f) { f.ntf_gameover_continue_used(2, true); },
         {gameover("GAMEOVER_CONTINUE", "2"), gameover("CONTINUE USED", "YES")}},
        {"start screen, play", [](F& f) { f.ntf_nextpeer_use(true, true); },
         {{"NEXTPEER", "NEXTPEER", "Leaving Startscreen, Play Nextpeer"}}},
        {"start screen, no play", [](F& f) { f.ntf_nextpeer_use(true, false); },
         {{"NEXTPEER", "NEXTPEER", "Leaving Startscreen, Dont Play Nextpeer"}}},
        {"menu, play", [](F& f) { f.ntf_nextpeer_use(false, true); },
         {{"NEXTPEER", "NEXTPEER", "Leaving Ingame Menu, Play Nextpeer"}}},
        {"menu, no play", [](F& f) { f.ntf_nextpeer_use(false, false); },
         {{"NEXTPEER", "NEXTPEER", "Leaving Ingame Menu, Dont Play Nextpeer"}}},
        {"begin fetched", [](F& f) { f.ntf_purchase_process_begin("stars_2500", true); },
         {iap("BEGIN", "stars_2500"), iap("OVERVIEW", "BEGIN")}},
        {"begin not fetched", [](F& f) { f.ntf_purchase_process_begin("stars_10000", false); },
         {iap("BEGIN", "stars_10000"), iap("OVERVIEW", "BEGIN_ITEMS_NOT_FETCHED")}},
        {"success before any begin", [](F& f) { f.ntf_purchase_process_sucess(); },
         {iap("SUCCESS", "NOT SET"), iap("OVERVIEW", "SUCCESS"), iap("BEGIN_PORT", "NOT SET")}},
        {"failure", [](F& f) { f.ntf_purchase_process_failed(); },
         {iap("FAILED", "NOT SET"), iap("OVERVIEW", "FAILED")}},
        {"retry", [](F& f) { f.ntf_purchase_process_retry_when_failed(); }, {iap("RETRY", "NOT SET")}},
        {"cancel", [](F& f) { f.ntf_purchase_process_cancel(); },
         {iap("CANCEL", "NOT SET"), iap("OVERVIEW", "CANCEL")}},
        {"offer wall", [](F& f) { f.ntf_offerwall_launched(); }, {plain("TAPJOY_OFFERWALL")}},
        {"video continue", [](F& f) { f.ntf_watch_video_get_continue(); },
         {plain("WATCH_VIDEO_GET FREE CONTINUE")}},
        {"video stars", [](F& f) { f.ntf_watch_video_get_stars(); }, {plain("WATCH_VIDEO_GET FREE STARS")}},
        {"video power-up", [](F& f) { f.ntf_watch_video_get_powerup(); },
         {plain("WATCH_VIDEO_GET FREE POWERUP")}},
    });
}

// Each hook runs between the begin of a purchase and its success, so the events of the success
// reveal what the hook changed. The id has to remain stars_1000 even where the hook was given
// stars_2500.
TEST_F(FlurryControllerTest, QuietHooksSendNothingAndOnlyTheBuyBeginSetsTheStartPoint) {
    using F = FlurryController;
    // The start point each hook leaves for a purchase begun before it; no hook changes the purchase id.
    const struct {
        const char* what;
        Call call;
        // The port that the success has to report after the hook. NOT SET is expected both for
        // hooks that take no port and for a port value without a name.
        const char* startPoint;
    } hooks[] = {
        {"buy begin shop", [](F& f) { f.ntf_stars_buy_begin("stars_2500", BEGIN_IAP_PORT::MENU_SHOP); }, "MENU_SHOP"},
        {"buy begin continue", [](F& f) { f.ntf_stars_buy_begin("stars_2500", BEGIN_IAP_PORT::MENU_CONTINUE); },
         "MENU_CONTINUE"},
        {"buy begin elsewhere", [](F& f) { f.ntf_stars_buy_begin("stars_2500", static_cast<BEGIN_IAP_PORT::type>(2)); },
         "NOT SET"},
        {"head start button", [](F& f) { f.ntf_headstart_but_clik(); }, "NOT SET"},
        {"continue button", [](F& f) { f.ntf_continue_but_clik(); }, "NOT SET"},
        {"stars bought", [](F& f) { f.ntf_stars_buy_success("stars_2500"); }, "NOT SET"},
        {"get stars score", [](F& f) { f.ntf_get_stars_but_click_score(); }, "NOT SET"},
        {"get stars shop", [](F& f) { f.ntf_get_stars_but_click_shop(); }, "NOT SET"},
        {"died in map", [](F& f) { f.ntf_died_in_tmx("river_01.tmx"); }, "NOT SET"},
        {"ad shown", [](F& f) { f.ntf_ad_show_success(); }, "NOT SET"},
        {"ad failed", [](F& f) { f.ntf_ad_show_failed(); }, "NOT SET"},
    };
    for (const auto& hook : hooks) {
        // Begin and success print progress lines, and the capture keeps them out of the test
        // output.
        testing::internal::CaptureStdout();
        FlurryController::I()->ntf_purchase_process_begin("stars_1000", true);
        // Drops the two events of the begin, so that the next check sees only what the hook itself
        // sends.
        sent.clear();
        hook.call(*FlurryController::I());
        EXPECT_TRUE(sent.empty()) << hook.what;
        FlurryController::I()->ntf_purchase_process_sucess();
        // The text is not needed but the call is: GoogleTest allows one capture of standard output
        // at a time, and this ends the current one before the next round opens another.
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(sent, (Events{iap("SUCCESS", "stars_1000"), iap("OVERVIEW", "SUCCESS"),
                                iap("BEGIN_PORT", hook.startPoint)}))
            << hook.what;
        // Forgets the id and the start point. A MENU_CONTINUE left from one row could otherwise
        // turn up in the next, which expects NOT SET.
        delete FlurryController::existing();
    }
}

TEST_F(FlurryControllerTest, ADayOutsideTheCalendarWarnsAndSendsNothing) {
    // Tries the two enum values that name no day and a negative one. Both hooks run under one
    // capture, and since each warning includes its method's name, the two can be told apart.
    for (const auto day : {XMAS_DAY::NUM_DAYS, XMAS_DAY::NONE, static_cast<XMAS_DAY::type>(-1)}) {
        LogCapture log;
        FlurryController::I()->ntf_xmas_play_challenge(day);
        FlurryController::I()->ntf_xmas_accomplish_challenge(day);
        EXPECT_TRUE(sent.empty()) << day;
        EXPECT_TRUE(log.contains("FlurryController::ntf_xmas_play_challengeDAY WAS NOT RECOGNIZED")) << day;
        EXPECT_TRUE(log.contains("FlurryController::ntf_xmas_accomplish_challengeDAY WAS NOT RECOGNIZED")) << day;
    }
}

TEST_F(FlurryControllerTest, TheFunnelReportsTheLastBegunIdAndStartPoint) {
    // One controller is kept through the whole sequence, because the test is about what it
    // remembers from one call to the next.
    FlurryController* flurry = FlurryController::I();
    testing::internal::CaptureStdout();
    flurry->ntf_purchase_process_begin("stars_25000", true);
    flurry->ntf_stars_buy_begin("stars_25000", BEGIN_IAP_PORT::MENU_SHOP);
    flurry->ntf_purchase_process_sucess();
    // A success does not clear the id: this failure and the retry after it still report
    // stars_25000.
    flurry->ntf_purchase_process_failed();
    flurry->ntf_purchase_process_retry_when_failed();
    flurry->ntf_purchase_process_begin("stars_50000", true);
    flurry->ntf_stars_buy_begin("stars_50000", BEGIN_IAP_PORT::MENU_CONTINUE);
    // A port without a name leaves the earlier one standing, so the last success reports
    // MENU_CONTINUE and not NOT SET.
    flurry->ntf_stars_buy_begin("stars_50000", static_cast<BEGIN_IAP_PORT::type>(5));
    flurry->ntf_purchase_process_cancel();
    // Coming after the cancel, this shows that a cancel clears neither the id nor the start point.
    flurry->ntf_purchase_process_sucess();
    // Ten calls print seven lines, since the three ntf_stars_buy_begin calls print nothing. The
    // port is printed only with a success.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "FLURRY: IAP BEGIN\nFLURRY: IAP SUCCESS, port: MENU_SHOP\nFLURRY: IAP FAILED\nFLURRY: IAP RETRY\n"
              "FLURRY: IAP BEGIN\nFLURRY: IAP CANCEL\nFLURRY: IAP SUCCESS, port: MENU_CONTINUE\n");
    // The fifteen events come from seven calls: begin, failure and cancel send two each, success
    // sends three, and retry sends one because it has no OVERVIEW entry.
    const Events expected = {
        iap("BEGIN", "stars_25000"),  iap("OVERVIEW", "BEGIN"),     iap("SUCCESS", "stars_25000"),
        iap("OVERVIEW", "SUCCESS"),   iap("BEGIN_PORT", "MENU_SHOP"), iap("FAILED", "stars_25000"),
        iap("OVERVIEW", "FAILED"),    iap("RETRY", "stars_25000"),  iap("BEGIN", "stars_50000"),
        iap("OVERVIEW", "BEGIN"),     iap("CANCEL", "stars_50000"), iap("OVERVIEW", "CANCEL"),
        iap("SUCCESS", "stars_50000"), iap("OVERVIEW", "SUCCESS"),  iap("BEGIN_PORT", "MENU_CONTINUE"),
    };
    EXPECT_EQ(sent, expected);
}

TEST_F(FlurryControllerTest, OnlyTheFunnelPrints) {
    testing::internal::CaptureStdout();
    FlurryController* flurry = FlurryController::I();
    flurry->ntf_meters_pr_session(400);
    flurry->ntf_rank(2);
    flurry->ntf_offerwall_launched();
    flurry->ntf_gameover_continue_used(1, true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Metres, rank and offer wall send one event each and the continue sends two, which makes 5.
    // The count proves that the hooks did run, so the empty output means something.
    EXPECT_EQ(sent.size(), 5u);
}

} // namespace
