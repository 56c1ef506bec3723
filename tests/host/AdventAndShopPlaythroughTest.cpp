#include "tests/host/Playthrough.h"

#include <filesystem>
#include <sstream>

// Playthroughs of the advent day page after its run, the game-over ad, the tutorial's goals hint and the
// shop's characters.
namespace {

class AdventAndShopPlaythrough : public Playthrough {
protected:
    // The boosters of the last advent run started, as its dump on standard output names them.
    std::vector<std::string> lastActiveBoosters() const {
        std::istringstream lines(out);
        std::vector<std::string> boosters;
        for (std::string line; std::getline(lines, line);) {
            if (line.find(" ACTIVE BOOSTERS ") != std::string::npos) boosters.clear();
            if (line.rfind("booster: ", 0) == 0) boosters.push_back(line.substr(9));
        }
        return boosters;
    }
};

// The day page: its lights above the missions, the badges on them, its start button and the count badge
// of its second booster.
const Box kRightLight{410, 160, 462, 212};
const Box kFirstBadge{100, 405, 160, 462};
const Box kThirdBadge{480, 405, 540, 462};
const Box kDayStart{200, 850, 440, 940};
const Box kSecondBoosterCount{340, 592, 382, 635};

TEST_F(AdventAndShopPlaythrough, TheAdventDayPageEvaluatesTheDaysRunAndABoosterBoughtThereGoesIntoTheNextRun) {
    seedPlayer(1000);
    // Up to the end of the evaluation, before anything is bought.
    ASSERT_TRUE(play("advent-day-evaluation.txt", 5520, 10, "--sounds " + dir.file("sounds.txt"))) << err;
    // One wobble a goal, 34 updates apart, the first once the game over has opened the day page.
    const long first = soundAfter(4900, "menu_powerup_on.OGG");
    ASSERT_GT(first, 0) << "no evaluation";
    const long second = soundAfter(first, "menu_powerup_on.OGG"), third = soundAfter(second, "menu_powerup_on.OGG");
    EXPECT_EQ(second - first, 34);
    EXPECT_EQ(third - second, 34);
    EXPECT_EQ(soundAfter(first, "new_hiscore.OGG"), -1); // not all three done
    // Only the dives were done: the third light comes on in blue with a yes, the first goal has a no, and
    // the start button waits, greyed.
    const long shown = (third / 10 + 1) * 10;
    EXPECT_TRUE(shows(shown, kRightLight, ingame("xmas/menu2/light_blue")));
    EXPECT_TRUE(shows(shown, kThirdBadge, ingame("xmas/menu2/condition_done_yes")));
    EXPECT_TRUE(shows(shown, kFirstBadge, ingame("xmas/menu2/condition_done_no")));
    EXPECT_TRUE(shows(shown, kDayStart, halved(ingame("xmas/menu2/xmas_start_btn"))));
    // Once done the page clears its marks and lets the day be played again.
    EXPECT_FALSE(shows(5520, kRightLight, ingame("xmas/menu2/light_blue")));
    EXPECT_FALSE(shows(5520, kThirdBadge, ingame("xmas/menu2/condition_done_yes")));
    EXPECT_TRUE(shows(5520, kDayStart, ingame("xmas/menu2/xmas_start_btn")));
    EXPECT_TRUE(shows(5520, kSecondBoosterCount, ingame("xmas/menu2/counter_zero")));
    EXPECT_EQ(storedInt("InventoryMISSION_ITEM__DAY_0", -1), 1);
    EXPECT_FALSE(storedBool("InventoryACHIEVEMENT_UNLOCKED_0", false));
    // The first run of the day took one of each booster it held for free.
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0", -1), 2);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_1", -1), -1);
    EXPECT_EQ(lastActiveBoosters(), (std::vector<std::string>{"life life", "powerup magnet"}));
    const int stars = storedInt(kStarsKey, -1);
    ASSERT_GE(stars, 1000);

    // The same again, on past the evaluation: the immunity is bought, its badge counts it, and the next run
    // of the day takes it.
    std::filesystem::remove_all(dir.file("data"));
    seedPlayer(1000);
    ASSERT_TRUE(play("advent-day-evaluation.txt", 5800, 50)) << err;
    EXPECT_TRUE(shows(5600, kSecondBoosterCount, ingame("xmas/menu2/counter_container")));
    EXPECT_EQ(storedInt(kStarsKey, -1), stars - 200); // paid once
    EXPECT_EQ(lastActiveBoosters(),
              (std::vector<std::string>{"life life", "imunity piranhia", "powerup magnet"}));
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_0", -1), 1);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_1", -1), 0);
    EXPECT_EQ(storedInt("InventoryBOOSTER_ITEM__DAY_0_SLOT_2", -1), 1);
    EXPECT_EQ(summary.scene, "game");
}

// The day page after a run that met all three goals of day 12: its lights and yes badges, then the
// present of its trophy, opened, and the trophy room.
const Box kLeftLight{185, 165, 225, 205};
const Box kCentreLight{300, 155, 340, 195};
const Box kSecondBadge{290, 405, 350, 462};
const Box kPresentUpperHalf{225, 420, 415, 490};
const Box kPresentContent{280, 440, 360, 520};
const Box kTrophyRoomPicture{70, 115, 570, 170};
const Box kDayTwelveCell{180, 445, 255, 515};
const Box kDayOneCell{78, 203, 152, 277};

TEST_F(AdventAndShopPlaythrough, AllThreeGoalsOfADayInOneRunWinItsTrophyWithACelebrationAPresentAndTheTrophyRoom) {
    seedPlayer(1000);
    ASSERT_TRUE(play("advent-day-trophy.txt", 6950, 25, "--sounds " + dir.file("sounds.txt"))) << err;
    const Rgb trophy = ingame("xmas/menu1/achievement_icons_export_0012");
    // The three wobbles of the evaluation, then the celebration's sound as it ends.
    const long first = soundAfter(5900, "menu_powerup_on.OGG");
    ASSERT_GT(first, 0) << "no evaluation";
    const long second = soundAfter(first, "menu_powerup_on.OGG"), third = soundAfter(second, "menu_powerup_on.OGG");
    EXPECT_EQ(second - first, 34);
    EXPECT_EQ(third - second, 34);
    EXPECT_EQ(soundAfter(second, "new_hiscore.OGG"), third + 2);
    // Every light on in its colour and a yes on every goal, before the present covers the page.
    const long lit = (third / 25 + 1) * 25;
    EXPECT_TRUE(shows(lit, kLeftLight, ingame("xmas/menu2/light_red")));
    EXPECT_TRUE(shows(lit, kCentreLight, ingame("xmas/menu2/light_green")));
    EXPECT_TRUE(shows(lit, kRightLight, ingame("xmas/menu2/light_blue")));
    for (const Box& badge : {kFirstBadge, kSecondBadge, kThirdBadge})
        EXPECT_TRUE(shows(lit, badge, ingame("xmas/menu2/condition_done_yes")));
    // The present comes after the pause; the script opens it at frame 6750: it shows the day's trophy.
    const long present = firstShowing(third, 6750, kPresentUpperHalf, ingame("inCommon/present_02"));
    ASSERT_GT(present, third + 30) << "no present";
    EXPECT_FALSE(shows(present, kPresentContent, trophy));
    const long opened = soundAfter(6750, "new_hiscore.OGG");
    EXPECT_GT(opened, 6750);
    EXPECT_LT(opened, 6760);
    EXPECT_TRUE(shows(6825, kPresentContent, trophy));
    EXPECT_FALSE(shows(6825, kTrophyRoomPicture, ingame("xmas/menu1/trophyroom")));
    // Closed at frame 6850, the present gives way to the trophy room: day 12's cell holds its trophy, day
    // 1's only the empty container.
    EXPECT_TRUE(shows(6900, kTrophyRoomPicture, ingame("xmas/menu1/trophyroom")));
    EXPECT_TRUE(shows(6900, kDayTwelveCell, trophy));
    EXPECT_FALSE(shows(6900, kDayOneCell, trophy));
    EXPECT_TRUE(shows(6900, kDayOneCell, ingame("xmas/menu1/trophy_container")));
    EXPECT_TRUE(storedBool("InventoryACHIEVEMENT_UNLOCKED_11", false));
    EXPECT_FALSE(storedBool("InventoryACHIEVEMENT_UNLOCKED_0", false));
    EXPECT_EQ(storedInt("InventoryMISSION_ITEM__DAY_11", -1), 3);
    EXPECT_FALSE(storedBool("InventoryXMAS_GOT_ALL_ACHIEVMENTS", false));
    // The trophy's present holds no stars: the wallet has the seeded 1,000 and the 2 stars the fish swims
    // through on its way out of the lane.
    EXPECT_EQ(storedInt(kStarsKey, -1), 1002);
}

// The shop lists no wallpaper: the only one the game hands out is the last advent present's, once every
// day's trophy is won.
TEST_F(AdventAndShopPlaythrough, WithEveryAdventTrophyWonTheDayPageOpensTheLastPresentAndGivesAWallpaperFree) {
    seedPlayer(30000);
    for (int day = 0; day < 25; ++day) seedBool("InventoryACHIEVEMENT_UNLOCKED_" + std::to_string(day), true);
    // Stopped before the script buys anything on the day page.
    ASSERT_TRUE(play("advent-day-evaluation.txt", 5550, 50)) << err;
    EXPECT_TRUE(shows(5550, Box{225, 420, 415, 490}, ingame("inCommon/present_02")));
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_15", -1), 1);
    EXPECT_TRUE(storedBool("InventoryXMAS_GOT_ALL_ACHIEVMENTS", false));
    EXPECT_GE(storedInt(kStarsKey, -1), 30000); // its price, 25,000, is not asked
}

TEST_F(AdventAndShopPlaythrough, TheScorePageOfARunAsksTheActivityForTheGameOverAdAndAgainWhileNoneIsCached) {
    seedPlayer(0);
    seedBool("MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE", true); // the first game over's shop message has shown
    ASSERT_TRUE(playWithJava("game-over-ad.txt", 3750, 750)) << err;
    const std::vector<std::string> calls = javaCalls();
    // Only once the run's score is in, and again 301 updates later: the stand-in has no ad cached. The next
    // run ends the asking.
    const size_t asked = lineOf(calls, "chartboost_is_ad_cached(1)");
    const int points = storedInt("StatsDIVODUVIV_SINGLESESSION_HIGESTSCORE", -1);
    EXPECT_LT(lineOf(calls, "invokeScore(" + std::to_string(points) + ")"), asked);
    EXPECT_EQ(count(calls, "chartboost_is_ad_cached("), 2);
    EXPECT_EQ(count(calls, "chartboost_show_campaign("), 0);
    EXPECT_EQ(errorLines("AdController::ntf_level_complete"), 1);
    EXPECT_EQ(errorLines("No Java VM present"), 0);
    EXPECT_GT(summary.metres, 0);
}

TEST_F(AdventAndShopPlaythrough, TheFirstGameOverShowsTheShopMessageAndNoAd) {
    seedPlayer(0);
    ASSERT_TRUE(playWithJava("game-over-ad.txt", 3500, 500)) << err;
    EXPECT_EQ(count(javaCalls(), "chartboost_is_ad_cached("), 0);
    EXPECT_TRUE(storedBool("MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE", false));
}

// The goals page of the pause menu, where the hint's picture and its text show.
const Box kHintPicture{240, 245, 400, 405};
const Box kHintText{60, 420, 580, 510};
const Rgb kHintOrange{230, 153, 26};
// The card of the hint's picture, left of its star.
Rgb hintCard() { return ingame("goals menu/goal_reach_ingame", 0.2f, 0.3f); }

TEST_F(AdventAndShopPlaythrough, PausingTheTutorialRiverShowsTheNoGoalsHintOnTheGoalsPageAndARealRunDoesNot) {
    ASSERT_TRUE(play("pause-goals.txt", 1050, 1050)) << err;
    EXPECT_TRUE(shows(1050, Box{200, 10, 440, 90}, ingame("top menu/topmenu_goals")));
    EXPECT_TRUE(shows(1050, kHintPicture, hintCard()));
    EXPECT_TRUE(shows(1050, kHintText, kHintOrange));

    std::filesystem::remove_all(dir.file("data"));
    seedPlayer(0);
    ASSERT_TRUE(play("pause-goals.txt", 1050, 1050)) << err;
    EXPECT_TRUE(shows(1050, Box{200, 10, 440, 90}, ingame("top menu/topmenu_goals")));
    EXPECT_FALSE(shows(1050, kHintPicture, hintCard()));
    EXPECT_FALSE(shows(1050, kHintText, kHintOrange));
}

// The shop's two character rows, scrolled into view, and their buttons; the lower row's is clipped below its
// caption's top, so it is told by the face above its caption.
const Box kTovikButton{490, 515, 565, 570};
const Box kDarorButton{490, 722, 565, 762};
Rgb aboveCaption(const std::string& sprite) { return ingame(sprite, 0.5f, 0.15f); }

TEST_F(AdventAndShopPlaythrough, DarorIsBoughtOnceInTheShopChosenAndSwimsTheNextRun) {
    seedPlayer(11000);
    ASSERT_TRUE(play("character-bought.txt", 4100, 50, "--sounds " + dir.file("sounds.txt"))) << err;
    // Tovik in use and Daror for sale, then Daror in use and Tovik owned, ready to be chosen again.
    EXPECT_TRUE(shows(3650, kTovikButton, ingame("shop menu/btn_upgrade_complete")));
    EXPECT_TRUE(shows(3650, kDarorButton, aboveCaption("shop menu/btn_buy")));
    EXPECT_TRUE(shows(3750, kTovikButton, ingame("shop menu/btn_use")));
    EXPECT_TRUE(shows(3750, kDarorButton, aboveCaption("shop menu/btn_upgrade_complete")));
    EXPECT_GT(soundAfter(3700, "menu_powerup_on.OGG"), 0);
    EXPECT_LT(soundAfter(3700, "menu_powerup_on.OGG"), 3710);
    EXPECT_EQ(storedInt(kStarsKey, -1), 11000 + storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", -1) - 10000);
    EXPECT_EQ(storedInt("InventoryDIVODUVIV_INVENTORYSIT_11", -1), 1);
    // The choice is stored for later launches, and the next run, Daror's, is under way; that a chosen character's
    // run loads its own atlas is checked by the texture sheets' reload tests.
    EXPECT_EQ(storedInt("TovikTypeControllerDIVODUVIV_TOVIKTYPE_KEY", -1), 1);
    EXPECT_EQ(summary.scene, "game");
    EXPECT_GT(summary.metres, 0);
}

} // namespace
