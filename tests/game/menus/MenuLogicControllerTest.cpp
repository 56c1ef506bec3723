/*
 * Drives the menu logic through its states (init, load, game, paused and game over) and checks
 * what each event does to the state, the screen and the controllers around it. A test puts the
 * probe into a state, sends a notification and, where the logic only stores a request, calls
 * update() to carry it out. The outcome is read from the host's view, the notices told to the
 * Tovik, the log, the modal message and the analytics watcher. Most tests are tables run in a
 * loop, and because the controllers are singletons, rows delete or reset whatever an earlier row
 * could have left behind.
 */
#include "game/menus/MenuLogicController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/core/SoundController.h"
#include "game/level/SeasonParticlesController.h"
#include "game/level/LoadCheckpointController.h"
#include "game/level/TovikTypeController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/AndroidQuitAppDialogController.h"
#include "game/menus/LoadMenu.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/PostActiveMenuEvaluation.h"
#include "game/platform/AndroidUtility.h"
#include "game/platform/GameServiceManager.h"
#include "game/run/EntityController.h"
#include "game/services/AdController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/ShopDef.h"
#include "game/shop/UtilityShopItemSelectedController2.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasStateController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/Recorder.h"
#include "tests/game/menus/MenuFixture.h"
#include "tests/game/menus/MenuLogicNeighbours.h"
#include "tests/support/UtilitySelection.h"

namespace {

using M = MenuLogicController;

// What the host shows: the loading screen, the pause button alone, or the strip on a page.
enum View { NOTHING, LOADING, PAUSE_BUTTON, STRIP };

class MenuLogicControllerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The river's art is attached, as during a run.
        UnloadLoadTextureSheetController::I()->request_load();
        // Tests that need the tutorial switch it on themselves.
        SessionController::I()->setTutorialActive(false);
    }
    void TearDown() override {
        // Watchers set by the tests hold references to local vectors. Clearing here covers a test
        // that ended early, so no later event writes into a dead one.
        GameServiceManager::setAnalyticsWatcher(nullptr);
        delete LoadCheckpointController::existing();
        delete XmasStateController::existing();
        MenuFixture::TearDown();
    }

    MenuViewController* host() { return MenuViewController::I(); }
    // Reduces the host's screen to one value. The loading screen is asked for first and wins over
    // an active page. The pause button has no getter, so it is recognised by its picture among the
    // root's direct children.
    View view() {
        if (host()->getLoadMenu()) return LOADING;
        if (host()->getActiveMenu() != MenuItem::MENU_NONE) return STRIP;
        GUIControl* root = host()->getGuiRoot();
        const Box pause = GUISkin::Skin()->Rect("pause_btn");
        for (int i = 0; i < root->Children.Count(); ++i)
            if (root->Children.Get(i)->TextureBox.Get() == pause) return PAUSE_BUTTON;
        return NOTHING;
    }
    static void select(ShopDef::SHOP_ITEM_TYPE item) { selectPaidUtility(item); }
    // Searches every notice told so far, not only the latest ones.
    bool told(const std::string& notice) const {
        const auto& all = tovik->told();
        return std::find(all.begin(), all.end(), notice) != all.end();
    }
    int modalType() { return ModalViewMessageController::I()->getActiveType(); }
    // The info lines written by the menu logic, in order.
    std::vector<std::string> stateLines() const {
        // Other log lines are left out, so a test can compare the whole list for equality.
        std::vector<std::string> lines;
        for (const std::string& line : log.texts())
            if (line.find("mState == ") != std::string::npos || line.find("request_show") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
};

TEST_F(MenuLogicControllerTest, TransitionsByStateAndEvent) {
    struct Row {
        // The last three fields are the expected state, view and active page after the event.
        const char* name;
        M::STATE from;
        std::function<void(M*)> event;
        M::STATE to;
        View shown;
        MenuItem::MENU_TYPE page;
    };
    const MenuItem::MENU_TYPE none = MenuItem::MENU_NONE;
    // Events that act at once stand alone. The button clicks only store a request, so their rows
    // call update() too, joined by a comma.
    const Row rows[] = {
        {"load begin", M::INIT, [](M* m) { m->ntf_load_begin(); }, M::LOAD, LOADING, none},
        {"went active", M::LOAD, [](M* m) { m->ntf_game_went_active(); }, M::GAME, PAUSE_BUTTON, none},
        {"pause", M::GAME, [](M* m) { m->ntf_pause_but_click(), m->update(); }, M::GAME_PAUSED, STRIP,
         MenuItem::MENU_MISSIONS},
        {"game over", M::GAME, [](M* m) { m->ntf_gameover(); }, M::GAMEOVER, STRIP, MenuItem::MENU_SCORE},
        {"tutorial death", M::GAME, [](M* m) { m->ntf_gameover_tutorial(); }, M::LOAD, LOADING, none},
        {"tutorial end", M::GAME, [](M* m) { m->ntf_tutorial_ended(); }, M::LOAD, LOADING, none},
        {"resume", M::GAME_PAUSED, [](M* m) { m->ntf_play_but_click(), m->update(); }, M::GAME, PAUSE_BUTTON,
         none},
        {"new run", M::GAMEOVER, [](M* m) { m->ntf_play_but_click(), m->update(); }, M::LOAD, LOADING, none},
        {"start screen", M::GAME_PAUSED, [](M* m) { m->ntf_scoremenu_main_but_click(), m->update(); }, M::GAME,
         PAUSE_BUTTON, none},
        {"menu from start screen", M::LOAD,
         [](M* m) {
             m->ntf_pause_but_click_simulate_to_go_to_ingamemenu_from_startmenu(MenuItem::MENU_SHOP);
             m->update();
         },
         M::GAMEOVER, STRIP, MenuItem::MENU_SHOP},
        {"multitasking", M::GAME, [](M* m) { m->ntf_device_goes_multitasking(); }, M::GAME_PAUSED, STRIP,
         MenuItem::MENU_MISSIONS},
        {"page request outside the menu", M::GAME, [](M* m) { m->ntf_scoremenu_shop_but_click(); }, M::GAME,
         NOTHING, none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The screen is emptied first, so whatever view() finds was put there by this row's event.
        // That is why the last row expects NOTHING: the shop click during a run shows no page and
        // brings no pause button.
        host()->deActivateAllMenu();
        menuState->set(row.from);
        row.event(menuState);
        EXPECT_EQ(menuState->state(), row.to);
        EXPECT_EQ(view(), row.shown);
        EXPECT_EQ(host()->getActiveMenu(), row.page);
        // Rows that end in the load leave this controller at work, and the next row must not meet
        // it.
        delete LoadCheckpointController::existing();
    }
    // Reading the flag also clears it, hence true and then false from two equal calls.
    EXPECT_TRUE(SessionController::I()->getTest()); // the start screen was asked for once
    EXPECT_FALSE(SessionController::I()->getTest());
}

TEST_F(MenuLogicControllerTest, TheMenuFromTheStartScreenOpensItsPageAsAGameOver) {
    menuState->set(M::LOAD);
    // Turning is switched off beforehand, so finding it enabled later proves that entering the
    // menu switched it on.
    menuState->disableCurl();
    ASSERT_FALSE(menuState->isCurlEnabled());
    menuState->ntf_pause_but_click_simulate_to_go_to_ingamemenu_from_startmenu(MenuItem::MENU_STATS);
    EXPECT_EQ(menuState->state(), M::LOAD); // deferred
    menuState->update();
    EXPECT_TRUE(menuState->isGameover());
    EXPECT_EQ(host()->getActiveMenu(), MenuItem::MENU_STATS);
    EXPECT_TRUE(menuState->isCurlEnabled());
    EXPECT_TRUE(menuState->isScorescreenDoneCounting());
    EXPECT_TRUE(menuState->isMenuEnteredFromStartScreen());
    EXPECT_TRUE(menuState->showsStatsBanner());
    // Leaving the menu forgets where it was entered from.
    menuState->ntf_play_but_click();
    menuState->update();
    EXPECT_FALSE(menuState->isMenuEnteredFromStartScreen());
}

TEST_F(MenuLogicControllerTest, OnlyTheLastRequestOfAFrameRunsInWhateverState) {
    menuState->set(M::GAME_PAUSED);
    // Both clicks come before one update(), and the second replaces the first. Had the resume run
    // as well, the countdown message would be open.
    menuState->ntf_play_but_click();
    menuState->ntf_scoremenu_main_but_click();
    menuState->update();
    EXPECT_EQ(modalType(), ModalViewMessageController::NONE); // no resume countdown
    EXPECT_TRUE(SessionController::I()->getTest());
    menuState->update();
    EXPECT_EQ(menuState->state(), M::GAME); // the request was cleared

    // The stored pause request is carried out without a look at the state, so even INIT and LOAD
    // end in the pause menu.
    const M::STATE states[] = {M::INIT, M::GAME, M::LOAD, M::GAME_PAUSED, M::GAMEOVER};
    for (M::STATE s : states) {
        menuState->set(s);
        menuState->ntf_pause_but_click();
        menuState->update();
        EXPECT_EQ(menuState->state(), M::GAME_PAUSED) << s;
    }
}

TEST_F(MenuLogicControllerTest, GameOverAndPausePagesAndTheAdventMode) {
    menuState->set(M::GAME);
    menuState->ntf_gameover();
    EXPECT_EQ(host()->getActiveMenu(), MenuItem::MENU_SCORE);
    EXPECT_FALSE(menuState->isScorescreenDoneCounting());
    EXPECT_FALSE(menuState->isMission_menu_done_mission_evaluation());
    EXPECT_TRUE(XmasStateController::I()->isNormal());

    // With the advent mode active, both the game over and the pause open the advent page in place
    // of their usual ones.
    XmasController::I()->setActive(true);
    menuState->set(M::GAME);
    menuState->ntf_gameover();
    EXPECT_EQ(host()->getActiveMenu(), MenuItem::MENU_XMAS);
    EXPECT_TRUE(XmasStateController::I()->isGameover());
    menuState->set(M::GAME);
    menuState->ntf_pause_but_click();
    menuState->update();
    EXPECT_EQ(host()->getActiveMenu(), MenuItem::MENU_XMAS);
}

// From the pause menu or a game over: countdown and resume, revive in place, or a new run through the load.
TEST_F(MenuLogicControllerTest, PlayFromTheMenuResumesRevivesOrLoads) {
    // What has changed since the last start. Each of these makes play from a game over load a new
    // run, even with a continue selected.
    enum Change { NOTHING_CHANGED, HEADSTART, CHARACTER, ADVENT, CHALLENGES_PLAYED };
    struct Row {
        const char* name;
        M::STATE from;
        bool continueSelected;
        Change change;
        bool countdown;
        M::STATE to;
        bool revive;
    };
    // The game-over rows with a change also select the continue, which without the change would
    // revive in place. From the pause menu the advent mode alone still resumes with a countdown,
    // while a changed character needs the load.
    const Row rows[] = {
        {"pause", M::GAME_PAUSED, false, NOTHING_CHANGED, true, M::GAME, false},
        {"continue", M::GAMEOVER, true, NOTHING_CHANGED, false, M::GAME, true},
        {"no continue", M::GAMEOVER, false, NOTHING_CHANGED, false, M::LOAD, false},
        {"head start since the last start", M::GAMEOVER, true, HEADSTART, false, M::LOAD, false},
        {"character", M::GAMEOVER, true, CHARACTER, false, M::LOAD, false},
        {"advent", M::GAMEOVER, true, ADVENT, false, M::LOAD, false},
        {"after the advent days", M::GAMEOVER, true, CHALLENGES_PLAYED, false, M::LOAD, false},
        {"pause, character changed", M::GAME_PAUSED, false, CHARACTER, false, M::LOAD, false},
        {"pause, advent", M::GAME_PAUSED, false, ADVENT, true, M::GAME, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts with new controllers, so no selection, character or pending report from
        // the row before can decide its outcome.
        delete menuState;
        deleteMenuLogicNeighbours();
        delete LoadCheckpointController::existing();
        delete TovikTypeController::existing();
        delete XmasController::existing();
        delete UtilityShopItemSelectedController2::existing();
        menuState = new MenuStateProbe();
        // The art must be attached again for each row, because play from the pause page with the
        // art unloaded starts a new run instead of resuming.
        UnloadLoadTextureSheetController::I()->request_load();
        menuState->set(row.from);
        if (row.continueSelected) select(ShopDef::UTILITY_CONTINUE);
        if (row.change == HEADSTART) select(ShopDef::UTILITY_HEADSTART);
        if (row.change == CHARACTER) TovikTypeController::I()->setType_next(TOVIKTYPE::DAROR);
        if (row.change == ADVENT) XmasController::I()->setActive(true);
        if (row.change == CHALLENGES_PLAYED) XmasController::I()->setNeedLoadAfterPlayingChallenges(true);
        // The notices pile up over the whole test, so the revive is searched for only behind this
        // mark. Otherwise the continue row would make every later row look revived.
        const size_t noticesBefore = tovik->told().size();
        menuState->ntf_play_but_click();
        menuState->update();

        EXPECT_EQ(modalType(), row.countdown ? ModalViewMessageController::COUNTDOWN : ModalViewMessageController::NONE);
        EXPECT_EQ(menuState->state(), row.to);
        EXPECT_EQ(view(), row.to == M::LOAD ? LOADING : PAUSE_BUTTON);
        const auto& notices = tovik->told();
        const bool revived = std::find(notices.begin() + static_cast<long>(noticesBefore), notices.end(),
                                       "request_revive") != notices.end();
        EXPECT_EQ(revived, row.revive);
        const auto& reported = PostActiveMenuEvaluation::I()->getPendingItems();
        // The continue is reported as used in the revive row alone. Where a change forces the
        // load, it was selected but must not be reported yet.
        const bool continueUsed = std::find(reported.begin(), reported.end(), ShopDef::UTILITY_CONTINUE) != reported.end();
        EXPECT_EQ(continueUsed, row.revive);
        // Only a new run hands work to the checkpoint loader. Resuming and reviving leave it
        // inactive.
        EXPECT_EQ(LoadCheckpointController::I()->getState(),
                  row.to == M::LOAD ? LoadCheckpointController::PERFORM : LoadCheckpointController::INACTIVE);
        // A new run is built with the new character and the sheets attached again.
        EXPECT_EQ(TovikTypeController::I()->getType_cur(), row.change == CHARACTER ? TOVIKTYPE::DAROR : TOVIKTYPE::TOVIK);
        EXPECT_TRUE(UnloadLoadTextureSheetController::I()->isLoaded());
        // The stored character goes back for the next row.
        TovikTypeController::I()->setType_next(TOVIKTYPE::TOVIK);
        TovikTypeController::I()->ntf_did_update();
    }
    delete TovikTypeController::existing();
}

TEST_F(MenuLogicControllerTest, PlayBeginsWithTheSelectedUtilitiesTheSeasonMusicAndNoAds) {
    struct Row {
        const char* name;
        bool tutorial;
        bool advent;
        bool reported;
    };
    // The advent mode outweighs the tutorial: a tutorial run reports no utility, but one in the
    // advent mode does.
    const Row rows[] = {
        {"run", false, false, true}, {"tutorial", true, false, false}, {"advent tutorial", true, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With these three gone, the row begins with no pending report, no entities and no
        // selected utility.
        delete PostActiveMenuEvaluation::existing();
        delete EntityController::existing();
        delete UtilityShopItemSelectedController2::existing();
        SessionController::I()->setTutorialActive(row.tutorial);
        XmasController::I()->setActive(row.advent);
        std::vector<std::string> analytics;
        // The watcher writes into this row's vector, so it is taken off again before the vector
        // goes out of scope.
        GameServiceManager::setAnalyticsWatcher([&analytics](const GameServiceManager::AnalyticsEvent& e) {
            if (e.event == "UTILITY_USAGE") analytics.push_back(e.value);
        });
        select(ShopDef::UTILITY_CONTINUE);
        // Ads are allowed first, so that the false below can only come from the start of play.
        AdController::I()->ntf_okayToShowAds(true);
        menuState->set(M::LOAD);
        menuState->ntf_game_went_active();

        EXPECT_TRUE(told("tovik_interaction_enable"));
        EXPECT_FALSE(AdController::I()->isOkayToShowAds());
        const std::vector<ShopDef::SHOP_ITEM_TYPE> used = {ShopDef::UTILITY_CONTINUE};
        EXPECT_EQ(PostActiveMenuEvaluation::I()->getPendingItems(),
                  row.reported ? used : std::vector<ShopDef::SHOP_ITEM_TYPE>{});
        const std::vector<std::string> names = {"CONTINUE"};
        EXPECT_EQ(analytics, row.reported ? names : std::vector<std::string>{});
        // The bought continue keeps the stats banner away.
        EXPECT_EQ(EntityController::I()->getNumberOfEntities(), 0);
        GameServiceManager::setAnalyticsWatcher(nullptr);
    }
    // The selected continue would hold the banner back, so the selection is dropped first. The
    // game over then sets the banner flag, and the next start of play creates the one entity.
    delete UtilityShopItemSelectedController2::existing();
    SessionController::I()->setTutorialActive(false);
    XmasController::I()->setActive(false);
    menuState->ntf_gameover();
    menuState->set(M::LOAD);
    menuState->ntf_game_went_active();
    EXPECT_EQ(EntityController::I()->getNumberOfEntities(), 1); // the stats banner
}

// Play begins with the season's track (summer's, whatever the stored season), the season's weather (snow in the
// advent mode) and the report of the selected utility under its own name; a tutorial run outside the advent
// mode asks for none of it.
TEST_F(MenuLogicControllerTest, PlayBeginsWithTheSeasonsTrackItsWeatherAndTheUtilityByName) {
    using Call = snd::Recorder::Call;
    // A null reported means that no analytics event is expected, and an empty track that no music
    // starts.
    const struct Row {
        const char* name;
        bool tutorial, advent;
        ShopDef::SHOP_ITEM_TYPE item;
        const char* reported;
        const char* track;
        bool snow;
    } rows[] = {
        {"continue", false, false, ShopDef::UTILITY_CONTINUE, "CONTINUE", "music_ingame_summer.OGG", false},
        {"head start", false, false, ShopDef::UTILITY_HEADSTART, "HEADSTART", "music_ingame_summer.OGG", false},
        {"mega head start", false, false, ShopDef::UTILITY_HEADSTART_MEGA, "MEGA HEADSTART", "music_ingame_summer.OGG",
         false},
        {"tutorial", true, false, ShopDef::UTILITY_HEADSTART, nullptr, "", false},
        {"advent", false, true, ShopDef::UTILITY_HEADSTART_MEGA, "MEGA HEADSTART", "music_ingame_summer.OGG", true},
    };
    snd::Recorder* recorder = snd::Mixer::get()->getRecorder();
    // The recorder is used through its pointer in every row, so the test stops here if there is
    // none.
    ASSERT_NE(recorder, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        delete PostActiveMenuEvaluation::existing();
        delete UtilityShopItemSelectedController2::existing();
        // Weather, music and recorded calls are cleared, so that the snow and the track found
        // below belong to this row.
        SeasonParticlesController::I()->removeAll();
        SoundController::I()->request_stopBackgroundMusic();
        recorder->clear();
        SessionController::I()->setTutorialActive(row.tutorial);
        XmasController::I()->setActive(row.advent);
        std::vector<std::string> analytics;
        GameServiceManager::setAnalyticsWatcher([&analytics](const GameServiceManager::AnalyticsEvent& e) {
            if (e.event == "UTILITY_USAGE") analytics.push_back(e.value);
        });
        select(row.item);
        menuState->set(M::LOAD);
        menuState->ntf_game_went_active();
        // The controller is stepped many times, so that a requested track has time to reach the
        // recorder.
        for (int i = 0; i < 200; ++i) SoundController::I()->update();
        const std::vector<Call> starts = recorder->callsOf(Call::StartMusic);
        // An empty list stands for an empty name, which lets the tutorial row share this
        // comparison. With several starts the last one counts.
        EXPECT_EQ(starts.empty() ? std::string() : starts.back().fileName(), row.track);
        // Snow is read from whether a winter system exists at all.
        EXPECT_EQ(SeasonParticlesController::I()->getWinterSystem() != nullptr, row.snow);
        EXPECT_EQ(analytics, row.reported ? std::vector<std::string>{row.reported} : std::vector<std::string>{});
        GameServiceManager::setAnalyticsWatcher(nullptr);
    }
    SeasonParticlesController::I()->removeAll();
    SessionController::I()->setTutorialActive(false);
    XmasController::I()->setActive(false);
}

TEST_F(MenuLogicControllerTest, TheBackKeyByStateWithItsInfoLines) {
    struct Row {
        // The message flag opens a modal view before the key is pressed. The lines must match
        // exactly and in order, and the last three fields describe what holds after the updates.
        const char* name;
        M::STATE state;
        bool devicePaused;
        bool message;
        std::vector<std::string> lines;
        M::STATE after;
        bool messageClosed;
        bool quitDialog;
    };
    const std::string quit = "AndroidQuitAppDialogController::request_show";
    // A paused device comes before an open message: the row with both leaves the message standing.
    // The message row runs in GAMEOVER although its line names GAME_PAUSED, as both menu states
    // log the same text. During a run the key logs the pause, but an open continue dialog keeps
    // the state at GAME.
    const Row rows[] = {
        {"init", M::INIT, false, false, {"mState == INIT : do nothing"}, M::INIT, false, false},
        {"load", M::LOAD, false, true, {"mState == LOAD : do nothing"}, M::LOAD, false, false},
        {"game", M::GAME, false, false, {"mState == GAME : go pause"}, M::GAME_PAUSED, false, false},
        {"game under a message", M::GAME, false, true, {"mState == GAME : go pause"}, M::GAME, false, false},
        {"device paused", M::GAME_PAUSED, true, true,
         {"mState == GAME_PAUSED : DEVICE is paused - might be an iap in process - or someting else"},
         M::GAME_PAUSED, false, false},
        {"message", M::GAMEOVER, false, true, {"mState == GAME_PAUSED : CLOSE MODAL VIEW"}, M::GAMEOVER, true,
         false},
        {"menu", M::GAME_PAUSED, false, false,
         {"mState == GAME_PAUSED : GO BACK TO STARSCREEN", quit, quit + " B"}, M::GAME_PAUSED, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The device's pause flag, the message and the quit dialog would all carry over and change
        // which answer the key gets.
        delete AndroidUtility::existing();
        delete ModalViewMessageController::existing();
        delete AndroidQuitAppDialogController::existing();
        if (row.devicePaused) AndroidUtility::I()->ntf_android_device_pause();
        // The continue dialog takes the key during a run; any message is closed by it in the menu.
        if (row.message)
            ModalViewMessageController::I()->request_create(row.state == M::GAME ? ModalViewMessageController::CONTINUE
                                                                                 : ModalViewMessageController::YOU_NEED_INTERNET);
        menuState->set(row.state);
        // Cleared after the row is set up, so that only lines written by the key press are
        // compared.
        log.clear();
        menuState->hardware_back_button_clicked();
        EXPECT_EQ(stateLines(), row.lines);
        // The key only stores the pause, and the message closes in its own update, so both
        // controllers are stepped before the checks.
        menuState->update();
        ModalViewMessageController::I()->update();
        EXPECT_EQ(menuState->state(), row.after);
        if (row.message) {
            EXPECT_EQ(ModalViewMessageController::I()->modalviewActive(), !row.messageClosed);
        }
        EXPECT_EQ(AndroidQuitAppDialogController::I()->isShown(), row.quitDialog);
    }
    // A second press closes the quit dialog again.
    menuState->hardware_back_button_clicked();
    EXPECT_FALSE(AndroidQuitAppDialogController::I()->isShown());
}

TEST_F(MenuLogicControllerTest, TheStatsBannerFlagThroughTheMenus) {
    struct Step {
        const char* name;
        std::function<void(M*)> act;
        bool banner;
    };
    // The steps run in order on one probe and the flag carries over from step to step. It starts
    // true, the pause clears it and the resume leaves it cleared, so the game over has to set it.
    // The tutorial steps clear and set it again, which gives the last step a true flag to clear.
    const Step steps[] = {
        {"pause", [](M* m) { m->ntf_pause_but_click(), m->update(); }, false},
        {"resume", [](M* m) { m->ntf_play_but_click(), m->update(); }, false},
        {"game over", [](M* m) { m->ntf_gameover(); }, true},
        {"tutorial death", [](M* m) { m->ntf_gameover_tutorial(); }, false},
        {"tutorial end", [](M* m) { m->ntf_tutorial_ended(); }, true},
        {"continue used",
         [](M* m) {
             select(ShopDef::UTILITY_CONTINUE);
             m->ntf_game_went_active();
         },
         false},
    };
    EXPECT_TRUE(menuState->showsStatsBanner());
    for (const Step& step : steps) {
        step.act(menuState);
        EXPECT_EQ(menuState->showsStatsBanner(), step.banner) << step.name;
        // The tutorial steps start a load, and its controller is removed before the next step.
        delete LoadCheckpointController::existing();
    }
}

// A reload due on the pause page (the river's art unloaded, a character changed) starts a new run.
TEST_F(MenuLogicControllerTest, ANewRunFromThePausePageStartsWithTheBannerAndAFreshContinuePrice) {
    menuState->set(M::GAME);
    ContinueController::I()->ntf_continue_bought_from_normal_menu();
    ASSERT_EQ(ContinueController::I()->getPrice(), 1600);
    // The pause clears the banner flag, so the one entity at the end shows that the new run set it
    // again.
    menuState->ntf_pause_but_click();
    menuState->update();
    // Unloading the art while paused turns the next play click from a resume into a new run.
    UnloadLoadTextureSheetController::I()->request_unload();
    menuState->ntf_play_but_click();
    menuState->update();
    ASSERT_EQ(menuState->state(), M::LOAD);
    menuState->ntf_game_went_active();
    // The bought continue had raised the price to 1600, and the new run puts it back to 800.
    EXPECT_EQ(ContinueController::I()->getPrice(), 800);
    EXPECT_EQ(EntityController::I()->getNumberOfEntities(), 1); // the stats banner
}

TEST_F(MenuLogicControllerTest, PageTurnsOnlyInTheMenuAndFingerTurnsOnlyWhileEnabled) {
    // A real turn closes the open message: that shows whether the turn reached the strip.
    struct Row {
        // The enabled flag is the switch for finger turns, automatic chooses curl_automatic() over
        // curl(), and turned is the expected outcome.
        M::STATE state;
        bool enabled;
        bool automatic;
        bool turned;
    };
    // An automatic turn ignores the switch, as the third row shows, but outside the menu neither
    // kind gets through, even with the switch on.
    const Row rows[] = {{M::GAME_PAUSED, true, false, true},  {M::GAME_PAUSED, false, false, false},
                        {M::GAMEOVER, false, true, true},     {M::GAME, true, false, false},
                        {M::GAME, true, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.state << row.enabled << row.automatic);
        // The switch is set while paused in every row, and only then does the row's own state come
        // in.
        menuState->set(M::GAME_PAUSED);
        row.enabled ? menuState->enableCurl() : menuState->disableCurl();
        menuState->set(row.state);
        ModalViewMessageController::I()->request_create(ModalViewMessageController::YOU_NEED_INTERNET);
        row.automatic ? menuState->curl_automatic(0.5f) : menuState->curl(0.5f);
        ModalViewMessageController::I()->update();
        EXPECT_EQ(ModalViewMessageController::I()->modalviewActive(), !row.turned);
        EXPECT_EQ(menuState->isCurlEnabled(), row.enabled);
        EXPECT_EQ(menuState->canCurl(), row.enabled);
        // No page was opened in this test, and both directions stay closed even where canCurl() is
        // true.
        EXPECT_FALSE(menuState->canCurlLeft());
        EXPECT_FALSE(menuState->canCurlRight());
    }
}

TEST_F(MenuLogicControllerTest, ProgressReachesTheLoadingScreenOnlyWhileLoading) {
    menuState->ntf_load_begin();
    menuState->ntf_load_progress(0.5f);
    EXPECT_EQ(host()->getLoadMenu()->getLoadProgress(), 0.5f);
    // Setting the state directly leaves the loading screen up, so a wrongly passed 0.75 would show
    // in its progress.
    menuState->set(M::GAME);
    menuState->ntf_load_progress(0.75f);
    EXPECT_EQ(host()->getLoadMenu()->getLoadProgress(), 0.5f);
    EXPECT_EQ(warnings("MenuLogicController", "ntf_load_progress", "mState != LOAD "), 1);
}

TEST_F(MenuLogicControllerTest, TheDeviceGoingAwayPausesOnlyARun) {
    const M::STATE states[] = {M::INIT, M::GAME, M::LOAD, M::GAME_PAUSED, M::GAMEOVER};
    for (M::STATE s : states) {
        menuState->set(s);
        log.clear();
        // The call is logged in every state, but only a run gets the pause line and the stored
        // request.
        menuState->ntf_android_device_go_pause();
        EXPECT_TRUE(log.contains("android device go pause")) << s;
        EXPECT_EQ(log.contains("activate pause menu"), s == M::GAME) << s;
        menuState->update();
        EXPECT_EQ(menuState->state(), s == M::GAME ? M::GAME_PAUSED : s);
    }
}

TEST_F(MenuLogicControllerTest, TheDeviceGoingAwayLeavesAnOpenContinueOfferInCharge) {
    // The 1000 earned cover a first continue at 800.
    IngameValutaController::I()->ntf_earned(1000);
    menuState->set(M::GAME);
    ContinueController::I()->askUserToBuy();
    ASSERT_TRUE(ContinueController::I()->active());
    menuState->ntf_android_device_go_pause();
    menuState->update();
    EXPECT_EQ(menuState->state(), M::GAME);
    EXPECT_FALSE(log.contains("activate pause menu"));
    EXPECT_EQ(modalType(), ModalViewMessageController::CONTINUE);
    // The end of the countdown takes the offer away, and then the same device event does pause the
    // run.
    ContinueController::I()->ntf_messageCountdownDone();
    menuState->ntf_android_device_go_pause();
    menuState->update();
    EXPECT_EQ(menuState->state(), M::GAME_PAUSED);
}

TEST_F(MenuLogicControllerTest, TheFrozenRunPausesTheAnimationsOutsideInitAndLoad) {
    const M::STATE states[] = {M::INIT, M::LOAD, M::GAME, M::GAMEOVER};
    for (M::STATE s : states) {
        // The notices are counted before the events, so each state is judged by its own two.
        const size_t before = tovik->told().size();
        menuState->set(s);
        GlobalEventController::I()->gameLogicPausedEvent(true);
        GlobalEventController::I()->gameLogicPausedEvent(false);
        // A freeze and its end give one notice each, so a state that passes them on adds two, and
        // the resume comes last.
        const bool told = s != M::INIT && s != M::LOAD;
        ASSERT_EQ(tovik->told().size(), before + (told ? 2 : 0)) << s;
        if (told) {
            EXPECT_EQ(tovik->told().back(), "resume_animations");
        }
    }
}

TEST_F(MenuLogicControllerTest, NoSubscriptionOutlivesTheInstanceAndNoControllerIsBroughtBack) {
    menuState->set(M::GAME_PAUSED);
    // Three presses open, close and open the dialog again. The count of 1 shows that reopening
    // adds no second subscription.
    menuState->hardware_back_button_clicked();
    menuState->hardware_back_button_clicked();
    menuState->hardware_back_button_clicked();
    EXPECT_EQ(AndroidQuitAppDialogController::I()->event.Count(), 1);
    EXPECT_EQ(GlobalEventController::I()->gameLogicPausedEvent.Count(), 1);
    delete menuState;
    EXPECT_EQ(AndroidQuitAppDialogController::I()->event.Count(), 0);
    EXPECT_EQ(GlobalEventController::I()->gameLogicPausedEvent.Count(), 0);

    menuState = new MenuStateProbe();
    // Now the event sources go before the menu logic. I() creates a missing controller, so a
    // destructor that unsubscribed through it would bring them back, and the exists() checks would
    // find them.
    delete GlobalEventController::existing();
    delete AndroidQuitAppDialogController::existing();
    delete menuState;
    // The fixture's teardown deletes this pointer too, and deleting null does nothing.
    menuState = nullptr;
    EXPECT_FALSE(GlobalEventController::exists());
    EXPECT_FALSE(AndroidQuitAppDialogController::exists());
}

TEST_F(MenuLogicControllerTest, ThePauseButtonIsSwitchedWhereItShowsAndNoHostIsMadeForIt) {
    menuState->set(M::LOAD);
    menuState->ntf_game_went_active();
    GUIControl* root = host()->getGuiRoot();
    const Box pause = GUISkin::Skin()->Rect("pause_btn");
    // The button is found by its picture, in the same way as in view().
    GUIControl* button = nullptr;
    for (int i = 0; i < root->Children.Count(); ++i)
        if (root->Children.Get(i)->TextureBox.Get() == pause) button = root->Children.Get(i);
    ASSERT_TRUE(button);
    menuState->disable_pause_button();
    EXPECT_FALSE(button->Enabled.Get());
    menuState->enable_pause_button();
    EXPECT_TRUE(button->Enabled.Get());

    // The root and button pointers above belong to this host and must not be used from here on.
    // Without a host the switches do nothing and the active page reads as MENU_NONE, and none of
    // the three calls may create one.
    delete MenuViewController::existing();
    menuState->disable_pause_button();
    menuState->enable_pause_button();
    EXPECT_EQ(menuState->getActiveMenu(), MenuItem::MENU_NONE);
    EXPECT_FALSE(MenuViewController::exists());
}

} // namespace
