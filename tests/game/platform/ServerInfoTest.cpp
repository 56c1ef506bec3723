/*
 * Checks the settings singleton that supplies default prices, star packs, the shop order and ad
 * priorities, and the ntfInfoFetched setters that overwrite them. The fixture creates only the
 * AdController, so the first ServerInfo::I() in a test body is the moment when the defaults are
 * filled in and the ad priorities are pushed into that controller. Tests that watch this creation
 * must therefore arrange their log capture or ad state before that call. All these objects are
 * singletons shared by the whole process, so teardown deletes them to keep changed settings out of
 * the next test.
 */
#include "game/platform/ServerInfo.h"

#include <gtest/gtest.h>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidLocalization.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/AdController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableDigest.h"
#include "tests/support/CommonSingletons.h"

namespace {

// The order matters twice: the packs must rise in stars along it, and the digest is taken over the
// packs in this sequence.
const char* const kPackIds[] = {"stars_2500",  "stars_10000",  "stars_25000",
                                "stars_50000", "stars_500000", "stars_1000000"};

class ServerInfoTest : public ::testing::Test {
protected:
    // The ad scheduler's creation line stays out of the captured logs.
    void SetUp() override {
        // Lives only until SetUp returns, so it has ended before a test opens a capture of its
        // own.
        const LogCapture quiet;
        AdController::I();
    }
    void TearDown() override {
        // I() would create a missing object only to delete it, so teardown goes through
        // existing().
        delete ServerInfo::existing();
        delete AdController::existing();
        delete AndroidLocalization::existing();
        delete UtilityController::existing();
        delete AndroidUtility::existing();
        deleteCommonSingletons();
    }
};

TEST_F(ServerInfoTest, BuiltInSettings) {
    // Opened before the first I(), because the text lookups whose warnings it would catch run
    // while the object is created.
    LogCapture log;
    const ServerInfo* info = ServerInfo::I();
    EXPECT_TRUE(log.lines().empty()) << "every description key is in the text table";
    EXPECT_EQ(info->getPrinceForContinueIngame(), 800);
    EXPECT_EQ(info->getCountdownSecContinueScreen(), 5);
    EXPECT_EQ(info->getShowDiplomaSetting_cooldown(), 180);
    EXPECT_TRUE(info->getNextpeerEnabled());
    EXPECT_TRUE(info->isEveryplayEnabled());
    EXPECT_FALSE(info->enable_offer_watch_video_get_continue());
    EXPECT_FALSE(info->enable_offer_watch_video_get_powerup());
    EXPECT_FALSE(info->useAmazonAbTest());
    // Compared as a whole vector, so a missing, extra or swapped category fails.
    const std::vector<ShopDef::SHOP_ITEM_BASE_TYPE> order = {ShopDef::POWERUP, ShopDef::TOVIKTYPE,
                                                             ShopDef::ABILITY, ShopDef::UTILITY,
                                                             ShopDef::SEASONTHEME, ShopDef::WALLPAPER};
    EXPECT_EQ(info->getShopItemOrder(), order);
}

TEST_F(ServerInfoTest, StarPacksGrowAndCarryTheirTableDescriptions) {
    ServerInfo* info = ServerInfo::I();
    const GameServiceManager texts;
    // Starting from 0 also requires the first pack to grant a positive number of stars.
    int previous = 0;
    for (const char* id : kPackIds) {
        const IapInfo* pack = info->getIapInfo(id);
        // Ends the test on a missing pack, since the lines below dereference the pointer.
        ASSERT_NE(pack, nullptr) << id;
        EXPECT_EQ(pack->productId, id);
        EXPECT_GT(pack->stars, previous) << id;
        EXPECT_FALSE(pack->label.empty()) << id;
        EXPECT_NE(pack->description.find(" \n"), std::string::npos) << id;
        previous = pack->stars;
    }
    // One line per pack in registration order: product id|label|stars|description.
    std::string dump;
    // Every field of every pack goes into one text, so a change to an id, label, star count,
    // description or the order alters the digest. The text itself is printed when the digest
    // differs.
    for (const char* id : kPackIds) {
        const IapInfo* pack = info->getIapInfo(id);
        dump += pack->productId + "|" + pack->label + "|" + std::to_string(pack->stars) + "|" +
                dumpField(pack->description) + "\n";
    }
    // Digest of the star-pack table as written out apart from the code.
    EXPECT_EQ(tableDigest(dump), 0xbbee1e912f240b23u) << dump;
    // Ties the first pack to the text key numbered 2, which catches descriptions shifted by one
    // key.
    EXPECT_EQ(info->getIapInfo("stars_2500")->description,
              texts.getLocalizedString("TXT__MENU_GETSTARS_IOS_ITEM2_DESCRIPTION"));
    // The two packs whose ids do not state what they grant.
    EXPECT_EQ(info->getIapInfo("stars_500000")->stars, 160000);
    EXPECT_EQ(info->getIapInfo("stars_500000")->label, "160K");
    EXPECT_EQ(info->getIapInfo("stars_1000000")->stars, 999999);
    EXPECT_EQ(info->getIapInfo("stars_1000000")->label, "999K");
}

TEST_F(ServerInfoTest, UnknownPackIdsWarnAndGiveNull) {
    ServerInfo* info = ServerInfo::I();
    // Near misses of real ids: other case, a trailing space, an unregistered number and the empty
    // id. The lookup is exact and neither trims nor folds case.
    for (const char* id : {"STARS_2500", "stars_2500 ", "stars_5000", ""}) {
        // A new capture for each id, so one id's warning cannot stand in for another's.
        LogCapture log;
        EXPECT_EQ(info->getIapInfo(id), nullptr) << id;
        EXPECT_TRUE(log.contains("ServerInfo::getIapInfono iap info from server")) << id;
    }
}

TEST_F(ServerInfoTest, RegisteringAPackUsesTheTableTextAndReplacesTheOldRecord) {
    ServerInfo* info = ServerInfo::I();
    const IapInfo* earlier = info->getIapInfo("stars_10000");
    // Copied, so the later comparison does not depend on what happens to the old record.
    const std::string builtIn = earlier->description;
    LogCapture log;
    // The description passed here must not survive: the new record is expected to carry the text
    // table's description, while label and stars come from the arguments.
    info->ntfInfoFetched_iap("stars_10000", "12K", "from the server", 12000);
    EXPECT_TRUE(log.lines().empty());
    const IapInfo* pack = info->getIapInfo("stars_10000");
    // A separate object is required. Overwriting the old record in place would change the numbers
    // under anyone still holding its pointer.
    EXPECT_NE(pack, earlier);
    // Whoever holds the earlier record, as the continue offer does, still reads it.
    EXPECT_EQ(earlier->stars, 10000);
    EXPECT_EQ(earlier->productId, "stars_10000");
    EXPECT_EQ(pack->stars, 12000);
    EXPECT_EQ(pack->label, "12K");
    EXPECT_EQ(pack->description, builtIn);

    // An id without a text in the table is refused with a warning, and the lookup below confirms
    // that nothing was stored.
    info->ntfInfoFetched_iap("stars_77", "77", "", 77);
    EXPECT_TRUE(log.contains("ServerInfo::ntfInfoFetched_iaplocalization was not found for this iap.."));
    log.clear();
    EXPECT_EQ(info->getIapInfo("stars_77"), nullptr);
}

TEST_F(ServerInfoTest, CreationInstallsTheAdPriorities) {
    // Set before ServerInfo exists, so this entry can only disappear if creation clears the whole
    // table before installing its own priorities.
    AdController::I()->ntf_server_info____setPriority(AD_CAMPAIGN::ANY, AD_SERVICE::VUNGLE, 9);
    ServerInfo::I();
    AdController* ads = AdController::I();
    using P = AdController::Priority;
    EXPECT_TRUE(ads->getPriorityList(AD_CAMPAIGN::ANY).empty()) << "the old table is discarded";
    // Lists come back with the highest priority first, here 2 before 1, whatever order they were
    // set in.
    EXPECT_EQ(ads->getPriorityList(AD_CAMPAIGN::LAUNCH),
              (std::vector<P>{{AD_SERVICE::CHARTBOOST, 2}, {AD_SERVICE::ADDAPPTR, 1}}));
    EXPECT_EQ(ads->getPriorityList(AD_CAMPAIGN::GAMEOVER),
              (std::vector<P>{{AD_SERVICE::ADDAPPTR, 2}, {AD_SERVICE::CHARTBOOST, 1}}));
    EXPECT_EQ(ads->getPriorityList(AD_CAMPAIGN::VIDEO),
              (std::vector<P>{{AD_SERVICE::ADCOLONY, 3}, {AD_SERVICE::VUNGLE, 2}, {AD_SERVICE::APPLIFIER, 1}}));
}

TEST_F(ServerInfoTest, ASecondInitializeChangesNothing) {
    ServerInfo* info = ServerInfo::I();
    info->ntfInfoFetched_continueSettingBasePrice(1200);
    info->ntfInfoFetched_continueSettingSecCountdown(-1);
    // Priority 5 lifts this service above the built-in leader, which has 2. A repeated set-up
    // would restore the defaults and put CHARTBOOST in front again.
    AdController::I()->ntf_server_info____setPriority(AD_CAMPAIGN::LAUNCH, AD_SERVICE::ADDAPPTR, 5);
    info->initialize();
    EXPECT_EQ(info->getPrinceForContinueIngame(), 1200);
    EXPECT_EQ(info->getCountdownSecContinueScreen(), -1);
    // A second run that appended its categories again would give 12 entries.
    EXPECT_EQ(info->getShopItemOrder().size(), 6u);
    EXPECT_EQ(AdController::I()->getPriorityList(AD_CAMPAIGN::LAUNCH).front().first, AD_SERVICE::ADDAPPTR);
}

TEST_F(ServerInfoTest, SettersWriteTheirSwitches) {
    ServerInfo* info = ServerInfo::I();
    // The values differ from the defaults, so each check shows that a write took place. The
    // negative cooldown is stored as given, without clamping.
    info->ntfInfoFetched_cooldownBetweenDiploma(-5);
    info->ntfInfoFetched_nextpeerEnabled(false);
    info->ntfInfoFetched_everyplay_enabled(false);
    info->ntfInfoFetched_amazonAbTest(true);
    info->ntfInfoFetched_ads_settings_enable_offer_watch_video_get_continue(true);
    info->ntfInfoFetched_ads_settings_enable_offer_watch_video_get_powerup(true);
    info->ntfInfoFetched_ads_settings_no_ads_periode(42);
    EXPECT_EQ(info->getShowDiplomaSetting_cooldown(), -5);
    EXPECT_FALSE(info->getNextpeerEnabled());
    EXPECT_FALSE(info->isEveryplayEnabled());
    EXPECT_FALSE(info->useAmazonAbTest()) << "the A/B switch is never consulted";
    EXPECT_TRUE(info->enable_offer_watch_video_get_continue());
    EXPECT_TRUE(info->enable_offer_watch_video_get_powerup());
    // This setting is passed on to the ad controller, so it is read back there and not from
    // ServerInfo.
    EXPECT_EQ(AdController::I()->getNoAdsPeriod(), 42);
}

TEST_F(ServerInfoTest, ShopItemRecordsAreStoredAndReplaced) {
    ServerInfo* info = ServerInfo::I();
    {
        LogCapture log;
        // Shop items have no built-in record for this type: until one is fetched the lookup warns
        // and gives null.
        EXPECT_EQ(info->getShopItemInfo(ShopDef::POWERUP_MAGNET), nullptr);
        EXPECT_TRUE(log.contains("ServerInfo::getShopItemInfono info from server"));
    }
    const ShopItemInfo::Lines lines = {"a", "b", "c", "d", "e"};
    info->ntfInfoFetched_shopItem(ShopDef::POWERUP_MAGNET, "magnet", {1, 2, 3, 4, 5}, lines, {});
    // The calls differ in id, prices and the last argument, empty in the first and filled in the
    // second, so the checks below can tell which record is held.
    info->ntfInfoFetched_shopItem(ShopDef::POWERUP_MAGNET, "magnet2", {6, 7, 8, 9, 0}, lines, lines);
    const ShopItemInfoStuff* stuff = info->getShopItemInfo(ShopDef::POWERUP_MAGNET);
    ASSERT_NE(stuff, nullptr);
    EXPECT_EQ(stuff->itemId, "magnet2");
    EXPECT_EQ(stuff->info->prices, (ShopItemInfo::Prices{6, 7, 8, 9, 0}));
    EXPECT_EQ(stuff->info->text2[4], "e");
}

} // namespace
