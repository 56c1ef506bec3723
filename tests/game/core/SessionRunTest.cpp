/*
 * Runs the session controller together with the river, menus, music, camera and boosts, and checks
 * what a death, the end of the tutorial and a new run do to them. Most of the tests set up the
 * state that a finished run would leave, call one session method and read the result from the
 * other controllers. These controllers are singletons that keep their state between loop rounds,
 * so the tests delete or reset what the next case must not inherit.
 */
#include "game/core/SessionController.h"

#include <gtest/gtest.h>

#include "game/core/GameSettings.h"
#include "game/core/Globals.h"
#include "game/core/SoundController.h"
#include "game/run/BoostController.h"
#include "game/run/Miles.h"
#include "game/run/SpeedController.h"
#include "game/run/Stars.h"
#include "game/run/StarsPanel.h"
#include "game/services/ShareDiplomaController.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasController.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Recorder.h"
#include "tests/game/level/StreamTestSupport.h"
#include "tests/support/UtilitySelection.h"

namespace {

// The session over a river on generated maps, outside the tutorial, with the menu state machine watched.
class SessionRunTest : public StreamTest {
protected:
    void SetUp() override {
        SetUpRiver(TOVIK_ASSETS_DIR);
        menu->enterLoad();
    }
    void TearDown() override {
        delete ShareDiplomaController::existing();
        StreamTest::TearDown();
    }
    static SessionController* session() { return SessionController::I(); }
};

TEST_F(SessionRunTest, TheFinalDeathOpensTheScreenThatFitsTheRun) {
    using M = MenuLogicController;
    // Advent outranks the tutorial: with both on, the game-over screen opens. The tutorial alone
    // goes back to the load state, and a tournament leaves the menu in play. Only the plain run in
    // the last row raises the share flag.
    const struct Case {
        bool advent, tutorial, tournament;
        M::STATE menu;
        bool shared;
    } cases[] = {
        {true, false, false, M::GAMEOVER, false}, {true, true, false, M::GAMEOVER, false},
        {false, true, false, M::LOAD, false},     {false, false, true, M::GAME, false},
        {false, false, false, M::GAMEOVER, true},
    };
    for (const Case& c : cases) {
        // Deleted so that finding it again after the death proves that the death itself asked for
        // it.
        delete Miles::existing();
        delete ShareDiplomaController::existing();
        // Puts the menu back into play, so that the state reached in the case before cannot pass
        // for this one's result.
        menu->ntf_game_went_active();
        XmasController::I()->setActive(c.advent);
        session()->setTutorialActive(c.tutorial);
        session()->setNextpeerSessionActive(c.tournament);
        session()->ntf_tovik_die();
        // The mission events read the run's metres first, in every case.
        EXPECT_TRUE(Miles::exists());
        EXPECT_EQ(menu->getState(), c.menu) << c.advent << c.tutorial << c.tournament;
        EXPECT_EQ(ShareDiplomaController::I()->isShowFlagSet(), c.shared) << c.advent << c.tutorial << c.tournament;
    }
}

// Reading the request clears it, so whoever calls getTest() has to act on a true answer at once.
TEST_F(SessionRunTest, TheRequestToLeaveIsAnsweredOnce) {
    EXPECT_FALSE(session()->getTest());
    session()->goToStartScene();
    EXPECT_TRUE(session()->getTest());
    EXPECT_FALSE(session()->getTest());
}

TEST_F(SessionRunTest, TheStartMenuShortcutIsKeptUntilTheLoadEnds) {
    EXPECT_FALSE(session()->goToIngameMenuFromStartMenu());
    session()->set_goToIngameMenuFromStartMenu(MenuItem::MENU_GET_STARS);
    // Asking whether a shortcut is set and reading which one both leave it in place; the reset
    // alone brings back MENU_NONE.
    EXPECT_TRUE(session()->goToIngameMenuFromStartMenu());
    EXPECT_EQ(session()->get_goToIngameMenuFromStartMenu(), MenuItem::MENU_GET_STARS);
    session()->resetGoToIngameMenuFromStartMenu();
    EXPECT_EQ(session()->get_goToIngameMenuFromStartMenu(), MenuItem::MENU_NONE);
}

TEST_F(SessionRunTest, TheEndOfTheTutorialIsStored) {
    GameSettings::Instance()->Tutorial = true;
    session()->setTutorialActive(true);
    session()->ntf_tutorial_ended();
    EXPECT_FALSE(session()->getTutorialActive());
    EXPECT_EQ(menu->getState(), MenuLogicController::LOAD);
    // Dropping the settings object forces the next Instance() to load from the store, so a false
    // value there shows that the end of the tutorial was written and not just held in memory.
    delete GameSettings::Instance();
    // Once the stored setting is off, the request to turn the tutorial on has no effect.
    session()->setTutorialActive(true);
    EXPECT_FALSE(GameSettings::Instance()->Tutorial);
    EXPECT_FALSE(session()->getTutorialActive());
}

// The continue utility keeps the run's score, speed and boosts; without it they all start again.
TEST_F(SessionRunTest, ANewRunResetsTheScoreUnlessContinued) {
    for (bool continued : {false, true}) {
        UtilityShopItemSelectedController2::I()->reset();
        if (continued) selectPaidUtility(ShopDef::UTILITY_CONTINUE);
        Stars::I()->ntf_gotNewStar(5);
        BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
        // The boost is only requested above; this update gets it running, so that the new run has
        // something to reset or keep.
        BoostController::I()->update();
        session()->goBackToTheBeginning();
        EXPECT_EQ(Stars::I()->getStars() > 0, continued);
        EXPECT_EQ(BoostController::I()->getBoost() > 0.f, continued);
        // In the continued round the boost and the stars survive the restart, so they are cleared
        // by hand.
        BoostController::I()->reset();
        Stars::I()->reset();
    }
}

// The music a new run asks for: the first run after the game scene's load keeps what the load started, later
// runs stop it first; the season's track follows unless the load opens a menu page instead of play.
TEST_F(SessionRunTest, ANewRunStopsTheMusicUnlessTheLoadStartedItAndAsksForTheSeasonsTrack) {
    using Call = snd::Recorder::Call;
    // The middle flag decides whether a track is asked for, and the first whether the old music is
    // stopped. A menu page does not spare the old music: the last row stops it and starts nothing.
    const struct Case {
        const char* name;
        bool loadStartedMusic, menuPage, stopped;
        const char* track;
    } cases[] = {
        {"a later run", false, false, true, "music_ingame_summer.OGG"},
        {"the first run after the load", true, false, false, "music_ingame_summer.OGG"},
        {"a load that opens a menu page", false, true, true, ""},
    };
    snd::Recorder* recorder = snd::Mixer::get()->getRecorder();
    ASSERT_NE(recorder, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundController::I()->request_playBackgroundMusic(0, 0.f);
        // Lets track 0 start and finish its fade; clearing the recorder afterwards leaves just the
        // calls that the new run causes.
        for (int i = 0; i < 200; ++i) SoundController::I()->update();
        recorder->clear();
        if (c.loadStartedMusic) Globals::I()->setLoadSoundHack();
        if (c.menuPage) session()->set_goToIngameMenuFromStartMenu(MenuItem::MENU_SHOP);
        session()->goBackToTheBeginning();
        EXPECT_EQ(recorder->callsOf(Call::HaltMusic).empty(), !c.stopped);
        EXPECT_FALSE(Globals::I()->getLoadSoundHack()) << "the flag is read once";
        // In the first-run case the old track was not stopped, so it has to fade out before the
        // season's track can start; these updates give it the time.
        for (int i = 0; i < 200; ++i) SoundController::I()->update();
        const std::vector<Call> starts = recorder->callsOf(Call::StartMusic);
        // An empty name stands for no start at all, which is what the menu page case expects.
        EXPECT_EQ(starts.empty() ? std::string() : starts.back().fileName(), c.track);
        // The shortcut stays set until it is reset and would turn a following case into a menu
        // page load.
        session()->resetGoToIngameMenuFromStartMenu();
        SoundController::I()->request_stopBackgroundMusic();
    }
}

// A new run snaps the camera to the run's look-at point, low on the screen, without easing.
TEST_F(SessionRunTest, ANewRunSnapsTheCameraToTheRunsLookAt) {
    // Moves the camera well away from the run's point first; otherwise a new run that left it
    // alone could pass.
    World::I()->setCameraLookAtTarget(0.5f);
    World::I()->moveCameraToLookAtTarget(1.f);
    ASSERT_FLOAT_EQ(World::I()->getScaleNode()->getPosition().y, 0.5f * Globals::I()->getScreenHeight());
    session()->goBackToTheBeginning();
    EXPECT_FLOAT_EQ(World::I()->getCameraLookAtTarget(), 0.075f);
    // No world update runs in between, so the node must have been placed by the call itself.
    EXPECT_FLOAT_EQ(World::I()->getScaleNode()->getPosition().y, 0.075f * Globals::I()->getScreenHeight());
}

// A boost running at a run's end must not make the next run slower than its plain speed.
TEST_F(SessionRunTest, AResetDuringABoostStartsAtFullSpeedForce) {
    BoostController::I()->request_createBoost(Boost::BOOST_TIMED);
    BoostController::I()->update();
    // Guards the setup: without a boost above 1 the checks below would prove nothing.
    ASSERT_GT(BoostController::I()->getBoost(), 1.f);
    session()->goBackToTheBeginning();
    EXPECT_FLOAT_EQ(SpeedController::I()->getCurrentSpeedForce(), 1.f);
    // The force is checked again after an update, where a boost left over from the old run would
    // make itself felt.
    BoostController::I()->update();
    EXPECT_FLOAT_EQ(SpeedController::I()->getCurrentSpeedForce(), 1.f);
}

} // namespace
