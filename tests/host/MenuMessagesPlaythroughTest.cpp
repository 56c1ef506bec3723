#include "tests/host/Playthrough.h"

// Playthroughs of the messages over the menus and the river: the goal and shop messages, the goal banner, the
// present, the trophy room, and the goals page turning by itself to the score page.
namespace {

const Box kMiddleTab{200, 10, 440, 90};
const Box kCloseButton{550, 870, 630, 950};
// The messages' yellow headline near the top of the screen.
const Box kHeadline{30, 140, 610, 250};
const Rgb kHeadlineYellow{255, 204, 0};
const char* const kFirstGoalDone = "MissionControllerMISSIONKEY_18";

TEST_F(Playthrough, TheGoalMessageOverThePausedRunAsksFiveThousandStarsAndWithTooFewSaysSo) {
    seedPlayer(0);
    ASSERT_TRUE(play("goal-message-too-few-stars.txt", 1050, 10)) << err;
    // The first goal's lock on the goals page of the pause.
    EXPECT_TRUE(shows(800, kMiddleTab, ingame("top menu/topmenu_goals")));
    EXPECT_TRUE(shows(800, Box{570, 150, 640, 240}, ingame("goals menu/lock")));
    // The goal message: its big lock in the middle, the star over the price, the arrow swinging left of the
    // lock, the headline and the close button.
    EXPECT_TRUE(shows(850, Box{230, 400, 410, 570}, ingame("goals menu/lock")));
    EXPECT_TRUE(shows(850, Box{280, 270, 360, 345}, ingame("ingame signs/gui_star")));
    EXPECT_TRUE(shows(850, kHeadline, kHeadlineYellow));
    EXPECT_TRUE(shows(850, kCloseButton, ingame("inCommon/btn_close")));
    const Box lockArrow{90, 420, 240, 540};
    EXPECT_TRUE(shows(850, lockArrow, ingame("tutorial/arrow")));
    EXPECT_GT(differingPixels(850, 870, lockArrow.left, lockArrow.top, lockArrow.right, lockArrow.bottom), 0);
    // Its lock accepts, and with no stars the message that more are needed takes its place: no lock, and over
    // the pause neither buttons nor an arrow.
    EXPECT_FALSE(shows(950, Box{230, 400, 410, 570}, ingame("goals menu/lock")));
    EXPECT_TRUE(shows(950, kHeadline, kHeadlineYellow));
    EXPECT_FALSE(shows(950, lockArrow, ingame("tutorial/arrow")));
    EXPECT_FALSE(shows(950, Box{280, 620, 360, 800}, ingame("tutorial/arrow")));
    EXPECT_FALSE(shows(950, Box{150, 480, 490, 620}, ingame("score menu/free_stars")));
    EXPECT_FALSE(shows(950, Box{150, 480, 490, 620}, ingame("score menu/get_stars")));
    EXPECT_TRUE(shows(950, kCloseButton, ingame("inCommon/btn_close")));
    // Closed, the goals page is back as it was: nothing paid, nothing completed.
    EXPECT_TRUE(shows(1050, Box{570, 150, 640, 240}, ingame("goals menu/lock")));
    EXPECT_FALSE(shows(1050, kCloseButton, ingame("inCommon/btn_close")));
    EXPECT_EQ(storedInt(kStarsKey, -1), 0);
    EXPECT_FALSE(storedBool(kFirstGoalDone, false));
    EXPECT_EQ(summary.scene, "game");
}

TEST_F(Playthrough, AGoalBoughtInThePauseFillsTheLastRankAndThePresentForTheCompletedGamePaysOnATap) {
    seedPlayer(6000);
    seedInt("CheckpointControllerDIVODUVIV_CHECKPOINT", 8); // the last rank, which needs 10 medals
    seedInt("CheckpointControllerDIVODUVIV_STARS", 9);
    ASSERT_TRUE(play("goal-bought-completes-the-game.txt", 2150, 5, "--sounds " + dir.file("sounds.txt"))) << err;
    // Accepted with enough stars: the goal's panel darkens at once, its lock gone.
    const Pixel before = pixel(690, 300, 265), after = pixel(800, 300, 265);
    ASSERT_TRUE(before.shot && after.shot);
    EXPECT_NEAR(after.r, before.r / 2, 2);
    EXPECT_NEAR(after.b, before.b / 2, 2);
    EXPECT_FALSE(shows(800, Box{570, 150, 640, 240}, ingame("goals menu/lock")));
    // After the run the goals page swaps the goal, then turns by itself to the score page: no finger and no
    // swipe sound, the goals tab passing left of the middle on its way in a turn of some fifteen frames.
    const Rgb goalsTab = ingame("top menu/topmenu_goals"), scoreTab = ingame("top menu/topmenu_score");
    const long score = firstShowing(1500, 2150, kMiddleTab, scoreTab);
    ASSERT_GT(score, 0) << "no score page";
    long goals = score;
    while (goals > 1500 && !shows(goals, kMiddleTab, goalsTab)) goals -= 5;
    EXPECT_GT(goals, 1500) << "no goals page before it";
    EXPECT_LE(score - goals, 20);
    EXPECT_GT(firstShowing(goals, score, Box{140, 10, 185, 90}, goalsTab), 0);
    EXPECT_EQ(soundAfter(1400, "menu_swipe.OGG"), -1);
    // Its medal passes the last rank: the game is complete and the ranks begin again.
    EXPECT_EQ(storedInt("CheckpointControllerDIVODUVIV_NUM_TIMES_GAME_COMPLETE", -1), 1);
    EXPECT_EQ(storedInt("CheckpointControllerDIVODUVIV_CHECKPOINT", -1), 0);
    EXPECT_FALSE(storedBool(kFirstGoalDone, true)); // every goal begins again too
    // The present: both halves, and a close button that stays grey until it is open.
    const Box upperHalf{240, 410, 400, 490}, lowerHalf{240, 500, 400, 545}, middle{250, 410, 390, 550};
    const long present = firstShowing(score, 2050, upperHalf, ingame("inCommon/present_02"));
    ASSERT_GT(present, 0) << "no present";
    EXPECT_TRUE(shows(present, lowerHalf, ingame("inCommon/present_01")));
    EXPECT_TRUE(shows(present, kCloseButton, halved(ingame("inCommon/btn_close"))));
    EXPECT_FALSE(shows(present, middle, ingame("inCommon/present_03")));
    // The tap opens it with its sound: the halves fly apart, the stars grow out of the turning glow, and the
    // close button works.
    const long opened = soundAfter(2050, "new_hiscore.OGG");
    EXPECT_GE(opened, 2050);
    EXPECT_LE(opened, 2055);
    EXPECT_FALSE(shows(2090, upperHalf, ingame("inCommon/present_02")));
    EXPECT_TRUE(shows(2090, middle, ingame("inCommon/present_03")));
    EXPECT_TRUE(shows(2090, Box{40, 200, 600, 760}, ingame("inCommon/present_glow", 0.5f, 0.5f)));
    EXPECT_TRUE(shows(2090, kCloseButton, ingame("inCommon/btn_close")));
    EXPECT_GT(differingPixels(2070, 2090, 40, 200, 600, 760), 0);
    EXPECT_FALSE(shows(2120, middle, ingame("inCommon/present_03"))); // closed
    // 5,000 paid for the goal, 10,000 from the present, with the run's own stars.
    const int runStars = storedInt("StatsDIVODUVIV_SINGLESESSION_MOSTSTARS", 0);
    EXPECT_EQ(storedInt(kStarsKey, -1), 6000 - 5000 + 10000 + runStars);
    EXPECT_EQ(summary.scene, "game");
}

TEST_F(Playthrough, TheGoalBannerShowsOverTheRunTheShopMessageLeadsToTheShopAndTheTrophyRoomHoldsTheDaysDone) {
    seedPlayer(0);
    seedBool("InventoryACHIEVEMENT_UNLOCKED_0", true); // the first advent day's trophy and the last one's
    seedBool("InventoryACHIEVEMENT_UNLOCKED_24", true);
    ASSERT_TRUE(play("goal-banner-shop-message-trophy-room.txt", 3850, 5, "--sounds " + dir.file("sounds.txt")))
        << err;
    // The tenth jump completes the goal: the banner comes with its sound over the river, the goal's icon on
    // the turning glow, its one medal under it, and goes again a second and a half later.
    const long banner = soundAfter(600, "notify_goal_complete.OGG");
    ASSERT_GT(banner, 0) << "no banner";
    const Box icon{270, 150, 370, 235}, medal{295, 265, 345, 310};
    const long held = (banner + 34) / 5 * 5;
    EXPECT_TRUE(shows(held, icon, ingame("goals menu/goal_dodge")));
    EXPECT_TRUE(shows(held, medal, ingame("goals menu/medal")));
    EXPECT_TRUE(shows(held, Box{40, 30, 600, 480}, ingame("score menu/score_glow", 0.5f, 0.5f)));
    EXPECT_TRUE(shows(held, Box{30, 335, 610, 385}, Rgb{255, 255, 255}));
    EXPECT_GT(differingPixels(held, held + 10, 40, 30, 600, 480), 0);
    EXPECT_FALSE(shows(held + 60, icon, ingame("goals menu/goal_dodge")));
    EXPECT_FALSE(shows(held + 60, Box{40, 30, 600, 480}, ingame("score menu/score_glow", 0.5f, 0.5f)));
    EXPECT_TRUE(storedBool("MissionControllerMISSIONKEY_60", false));
    // At the end of the first counted game over the shop message: the shop button where the score page has
    // its own, an arrow swinging at its left, the headline and the close button.
    const long message = firstShowing(3000, 3400, kHeadline, kHeadlineYellow);
    ASSERT_GT(message, 0) << "no shop message";
    const Box shopButton{400, 470, 520, 570};
    EXPECT_TRUE(shows(message + 20, shopButton, ingame("score menu/btn_shop")));
    EXPECT_GT(differingPixels(message + 20, message + 40, 130, 480, 260, 565), 0);
    EXPECT_TRUE(shows(message + 20, kCloseButton, ingame("inCommon/btn_close")));
    EXPECT_TRUE(storedBool("MenuScoreDID_SHOW_SHOP_MODAL_MESSAGE", false));
    // Its shop button closes it and opens the shop page.
    EXPECT_TRUE(shows(3450, kMiddleTab, ingame("top menu/topmenu_shop")));
    EXPECT_FALSE(shows(3450, kHeadline, kHeadlineYellow));
    EXPECT_FALSE(shows(3450, kCloseButton, ingame("inCommon/btn_close")));
    // Two pages on, the advent calendar's trophies button opens the trophy room: 25 cells, five to a row, the
    // first and the last holding the trophies of the days unlocked, the others empty.
    EXPECT_TRUE(shows(3690, kMiddleTab, ingame("top menu/topmenu_challenges")));
    const std::string trophy = "xmas/menu1/achievement_icons_export_00";
    const Box firstCell{75, 200, 155, 280}, lastCell{485, 680, 565, 760}, middleCell{280, 440, 360, 520};
    EXPECT_TRUE(shows(3750, Box{70, 115, 570, 170}, ingame("xmas/menu1/trophyroom", 0.5f, 0.5f)));
    EXPECT_TRUE(shows(3750, firstCell, ingame(trophy + "01")));
    EXPECT_TRUE(shows(3750, lastCell, ingame(trophy + "25")));
    EXPECT_TRUE(shows(3750, middleCell, ingame("xmas/menu1/trophy_container", 0.5f, 0.5f)));
    EXPECT_FALSE(shows(3750, middleCell, ingame(trophy + "13")));
    EXPECT_TRUE(shows(3750, kCloseButton, ingame("inCommon/btn_close")));
    // Closed, the calendar is back.
    EXPECT_FALSE(shows(3850, firstCell, ingame(trophy + "01")));
    EXPECT_TRUE(shows(3850, kMiddleTab, ingame("top menu/topmenu_challenges")));
    EXPECT_EQ(summary.scene, "game");
}

} // namespace
