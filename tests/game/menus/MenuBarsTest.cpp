/*
 * Checks the two bars around the menu strip: the bottom one with its play, head start and continue
 * buttons, and the top one with its six tabs. Each test opens a page through the fixture, then
 * drives it by menu calls, utility toggles, finger moves or plain frames, and reads back the
 * widgets' enabled flags, pictures, colours and scale. The run's points, the utility selection and
 * the tutorial flag live in singletons that reach across tests, so the tests set what they need,
 * and the teardown deletes the points and the selection before the fixture goes.
 */
#include "game/menus/BottomMenu.h"

#include <gtest/gtest.h>

#include "game/menus/TopMenu.h"
#include "game/run/ComboPoints.h"
#include "game/run/PointsController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "tests/game/menus/MenuStripFixture.h"
#include "tests/support/UtilitySelection.h"

namespace {

class MenuBarsTest : public MenuStripFixture {
protected:
    void TearDown() override {
        delete PointsController::existing();
        deleteUtilitySelection();
        MenuStripFixture::TearDown();
    }
    // These helpers return plain values rather than the widget's property objects, so the
    // expectations compare a bool or a box.
    static bool enabled(VXButton* b) { return b->Enabled; }
    static Box picture(VXButton* b) { return b->TextureBox; }
    static Box sprite(const char* name) { return GUISkin::Skin()->Rect(name); }
};

TEST_F(MenuBarsTest, TheBottomBarEnablesItsButtonsByTheMenuState) {
    using MLC = MenuLogicController;
    // The after step runs on the freshly opened menu. The three flags play, headstart and cont are
    // the expected enabled states, and shown is the expected visibility of the bar's holder.
    struct Case {
        const char* name;
        MLC::STATE state;
        int points;
        bool tutorial;
        void (*after)(MenuMenu*);
        MenuItem::MENU_TYPE page;
        bool play, headstart, cont, shown;
    };
    auto enable = [](MenuMenu* m) { m->enableMenuInteraction(); };
    // Neighbouring rows differ in one respect. At a game over, 0 points leave the continue
    // disabled and 100 enable it, while the head start needs no points. In the pause state neither
    // is enabled, even with 100 points. On the advent page the buttons keep their states and only
    // the holder is hidden.
    const Case cases[] = {
        {"pause menu", MLC::GAME_PAUSED, 100, false, enable, MenuItem::MENU_MISSIONS, true, false, false, true},
        {"game over with no points", MLC::GAMEOVER, 0, false, enable, MenuItem::MENU_SCORE, true, true, false, true},
        {"game over with points", MLC::GAMEOVER, 100, false, enable, MenuItem::MENU_SCORE, true, true, true, true},
        {"tutorial", MLC::GAME_PAUSED, 100, true, enable, MenuItem::MENU_MISSIONS, true, false, false, true},
        {"interaction off", MLC::GAMEOVER, 100, false, [](MenuMenu* m) { m->disableMenuInteraction(); },
         MenuItem::MENU_SCORE, false, false, false, true},
        {"during a turn", MLC::GAMEOVER, 100, false,
         [](MenuMenu* m) {
             // Interaction is enabled first, so only the turn can account for the disabled
             // buttons.
             m->enableMenuInteraction();
             // The turn is begun and moved a little but never ended, so it is still under way when
             // the buttons are read.
             m->ntf_curl_begin();
             m->curl(0.f);
             m->curl(-0.02f);
         },
         MenuItem::MENU_SCORE, false, false, false, true},
        {"advent page", MLC::GAMEOVER, 100, false, enable, MenuItem::MENU_XMAS, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The game-over menu's score page computes the run's points from its combo points.
        PointsController::I()->set(c.points);
        ComboPoints::I()->reset();
        ComboPoints::I()->ntf_gotComboPoints(c.points);
        SessionController::I()->setTutorialActive(c.tutorial);
        // The points and the tutorial flag are set before the page opens, so the bar sees them
        // from its first look.
        c.after(open(c.page, c.state));
        EXPECT_EQ(enabled(bottom()->getPlayButton()), c.play);
        EXPECT_EQ(enabled(bottom()->getHeadstartButton()), c.headstart);
        EXPECT_EQ(enabled(bottom()->getContinueButton()), c.cont);
        EXPECT_EQ(bottom()->getHolder()->Visible(), c.shown);
    }
    SessionController::I()->setTutorialActive(false);
    open(MenuItem::MENU_XMAS)->enableMenuInteraction();
    // The advent page hid the holder, and asking for another page on the same strip has to show it
    // again.
    strip()->request_show_menu_page(MenuItem::MENU_GET_STARS);
    EXPECT_TRUE(bottom()->getHolder()->Visible()) << "back from the advent page";
}

TEST_F(MenuBarsTest, UtilityPicturesFollowTheSelectionWithThePowerUpSound) {
    open(MenuItem::MENU_SCORE)->enableMenuInteraction();
    // A player with stars enough for every utility. Paying and refunding play the same sound as the bar, so
    // a change is heard at least once and no change is never heard.
    ShopDef::I()->setup();
    IngameValutaController::I()->ntf_earned(100000);
    UtilityShopItemSelectedController2* utilities = UtilityShopItemSelectedController2::I();
    // The bar is given a frame after each change of the selection before its pictures and sound
    // are read.
    frames(1);
    EXPECT_EQ(played("menu_powerup_on.OGG"), 0) << "nothing selected";
    EXPECT_EQ(picture(bottom()->getHeadstartButton()), sprite("score menu/btn_headstart_state1"));
    EXPECT_EQ(picture(bottom()->getContinueButton()), sprite("score menu/btn_continue_state1"));

    utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART);
    frames(1);
    EXPECT_GE(played("menu_powerup_on.OGG"), 1);
    EXPECT_EQ(picture(bottom()->getHeadstartButton()), sprite("score menu/btn_headstart_state2"));

    // The selection is exclusive: choosing the continue drops the head start.
    utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART);
    // The toggle just before took the head start off again, so the bar meets both changes in one
    // frame.
    utilities->ntf_toggle(ShopDef::UTILITY_CONTINUE);
    frames(1);
    EXPECT_GE(played("menu_powerup_on.OGG"), 1);
    EXPECT_EQ(picture(bottom()->getHeadstartButton()), sprite("score menu/btn_headstart_state1"));
    EXPECT_EQ(picture(bottom()->getContinueButton()), sprite("score menu/btn_continue_state2"));

    utilities->ntf_toggle(ShopDef::UTILITY_CONTINUE);
    utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART);
    frames(1);
    EXPECT_GE(played("menu_powerup_on.OGG"), 1);
    utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART);
    // Both head starts use the second picture, so the picture alone would not tell this change
    // from no change.
    utilities->ntf_toggle(ShopDef::UTILITY_HEADSTART_MEGA);
    frames(1);
    EXPECT_GE(played("menu_powerup_on.OGG"), 1) << "the mega head start sounds again";
    EXPECT_EQ(picture(bottom()->getHeadstartButton()), sprite("score menu/btn_headstart_state2"));
    frames(3);
    // Zero is expected here although the sound was heard a moment ago, so the counts are per step
    // and not totals.
    EXPECT_EQ(played("menu_powerup_on.OGG"), 0) << "only changes sound";
}

TEST_F(MenuBarsTest, ThePlayButtonBouncesEvery124UpdatesWhileEnabled) {
    open(MenuItem::MENU_SCORE)->enableMenuInteraction();
    VXButton* play = bottom()->getPlayButton();
    // A second spring with the button's settings is stepped beside it, and the two scales must
    // agree after every single update.
    SpringAnimator expected(1.f, 1.f, 0.25f, 0.1f);
    auto run = [&](int updates, std::initializer_list<int> kicks) {
        for (int n = 1; n <= updates; ++n) {
            // A kick goes in before the update of its number, and the numbers start again at 1
            // with each call of run().
            for (int k : kicks)
                if (n == k) expected.setSpringVel(0.025f);
            expected.update();
            frames(1);
            // A failed assertion leaves only this lambda, so the later calls of run() still take
            // place.
            ASSERT_EQ(play->Transform(), Matrix3x3::CreateScale(expected.getVal(), expected.getVal())) << n;
        }
    };
    run(124, {});
    EXPECT_EQ(play->Transform(), Matrix3x3::CreateScale(1.f, 1.f)) << "no bounce before update 125";
    // Counted from the opening, the kicks fall on updates 125 and 249. This call starts after 124
    // updates, so they become its updates 1 and 125.
    run(260 - 124, {125 - 124, 249 - 124});
    strip()->disableMenuInteraction();
    const Matrix3x3 still = play->Transform();
    frames(50);
    EXPECT_EQ(play->Transform(), still) << "a disabled button keeps its last scale";
    strip()->enableMenuInteraction();
    // The pause restarts the count. Had it gone on from 260, the next kick would be due at 373,
    // the 113th update of this call, and not the 125th. The expected spring was not stepped during
    // the 50 disabled frames either, so both go on from the same scale.
    run(125, {125});
}

TEST_F(MenuBarsTest, TabsStayGreyUntilTheFirstTurnEndsThenLightTheShownPage) {
    open(MenuItem::MENU_STATS)->enableMenuInteraction();
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    const GUIColour grey(0.5f, 0.5f, 0.5f, 1.f);
    ASSERT_EQ(top()->getTabs().size(), 6u);
    for (GUIControl* tab : top()->getTabs()) EXPECT_EQ(tab->Colour(), grey);
    down(200);
    // Ten moves of 10 to the left, with a frame after each, hold the turn open under the finger.
    for (float x = 190; x >= 100; x -= 10) {
        move(x);
        frames(1);
    }
    for (GUIControl* tab : top()->getTabs()) EXPECT_EQ(tab->Colour(), grey) << "during the turn";
    up(100);
    // The page changes only once the released turn has run out, so frames are spent before the
    // active page is read.
    frames(120);
    ASSERT_EQ(strip()->getActiveMenu(), MenuItem::MENU_MISSIONS);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(top()->getTabs()[i]->Colour(), i == 1 ? white : grey) << i;
    const char* const sprites[] = {"top menu/topmenu_stats", "top menu/topmenu_goals", "top menu/topmenu_score",
                                   "top menu/topmenu_shop", "top menu/topmenu_getstars",
                                   "top menu/topmenu_challenges"};
    for (int i = 0; i < 6; ++i) {
        GUIControl* tab = top()->getTabs()[i];
        EXPECT_EQ(tab->TextureBox(), GUISkin::Skin()->Rect(sprites[i])) << i;
        // The tabs stand half a screen width apart: tab 0 at 0.5 W, tab 1 at 1 W and tab 5 at 3 W.
        EXPECT_NEAR(tab->Position().x, (0.5f + 0.5f * i) * W, 0.01f) << i;
        EXPECT_NEAR(tab->Position().y, 0.9f * 480.f, 0.01f) << i;
    }
}

} // namespace
