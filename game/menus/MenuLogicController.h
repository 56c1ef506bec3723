#pragma once
#include "game/core/Singleton.h"
#include "game/menus/MenuItem.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Event.h"

// The menu/game state machine of the game scene; while it is active the run stands still. Taps only
// store a request, which the next update carries out; notifications of the game core act at once.
class MenuLogicController : public Singleton<MenuLogicController> {
public:
    enum STATE { INIT = 0, GAME = 1, LOAD = 2, GAME_PAUSED = 3, GAMEOVER = 4 };
    enum REQUEST {
        REQ_NONE = 0,
        REQ_GO_TO_GAME = 1,
        REQ_GO_TO_PAUSE_MENU = 2,
        REQ_GO_TO_START_SCREEN = 3,
        REQ_SHOW_MENU_FROM_START_SCREEN = 4
    };

    MenuLogicController();
    ~MenuLogicController();

    void update();

    void ntf_load_begin();
    // Outside the loading state the progress is refused with a warning.
    void ntf_load_progress(float progress);
    void ntf_load_end() {}
    void ntf_game_went_active();
    void ntf_pause_but_click_simulate_to_go_to_ingamemenu_from_startmenu(MenuItem::MENU_TYPE page);
    void ntf_gameover();
    void ntf_gameover_tutorial();
    void ntf_tutorial_ended();

    // Deferred: a later request of the same frame replaces an earlier one.
    void ntf_play_but_click() { mRequest = REQ_GO_TO_GAME; }
    void request_play_xmas_level() { mRequest = REQ_GO_TO_GAME; }
    void ntf_scoreloop_play_challenge_but_clicked() { mRequest = REQ_GO_TO_GAME; }
    void ntf_pause_but_click() { mRequest = REQ_GO_TO_PAUSE_MENU; }
    void ntf_scoremenu_main_but_click() { mRequest = REQ_GO_TO_START_SCREEN; }

    // Page requests, only while active.
    void ntf_scoremenu_getStars_but_click();
    void ntf_scoremenu_shop_but_click();
    void ntf_shopmenu_getStars_but_click();
    void request_goto_menu(MenuItem::MENU_TYPE page);

    void disableMenuInteraction();
    void enableMenuInteraction();
    void disableCurl();
    void enableCurl();
    bool canCurl() const { return mCurlEnabled; }
    bool isCurlEnabled() const { return mCurlEnabled; }
    bool canCurlLeft() const;
    bool canCurlRight() const;
    void ntf_curl_begin() { curlBegin(mCurlEnabled); }
    void curl(float position) { curlTo(position, mCurlEnabled); }
    void ntf_curl_done() { curlDone(mCurlEnabled); }
    // The automatic page turn does not ask whether finger drags may turn pages.
    void curl_automatic(float position) { curlTo(position, true); }
    void ntf_curl_begin_automatic() { curlBegin(true); }
    void ntf_curl_done_automatic() { curlDone(true); }

    void disable_pause_button();
    void enable_pause_button();

    bool isActive() const { return mState == LOAD || mState == GAME_PAUSED || mState == GAMEOVER; }
    bool isGameover() const { return mState == GAMEOVER; }
    bool isGamePaused() const { return mState == GAME_PAUSED; }
    MenuItem::MENU_TYPE getActiveMenu() const;
    void ntf_scorescreen_done_counting() { mScoreScreenDoneCounting = true; }
    bool isScorescreenDoneCounting() const { return mScoreScreenDoneCounting; }
    void ntf_mission_menu_done_mission_evaluation() { mMissionEvaluationDone = true; }
    bool isMission_menu_done_mission_evaluation() const { return mMissionEvaluationDone; }
    bool isMenuEnteredFromStartScreen() const { return mEnteredFromStartScreen; }
    void setMenuIsEnteredFromEndedNextpeerSession() { mEnteredFromEndedNextpeerSession = true; }
    bool getMenuIsEnteredFromEndedNextpeerSession() const { return mEnteredFromEndedNextpeerSession; }

    void hardware_back_button_clicked();
    // The application went to the background during a run or its game over.
    void ntf_android_device_go_pause();
    void ntf_device_goes_multitasking();
    void callback_game_paused(bool paused);

    // Fired with true when a menu is entered, with false when play resumes from one.
    Event<bool> mMenuEvent;

protected:
    void ntf_enter_menu();
    void ntf_exit_menu();
    void goToPauseMenuFromGame();
    void goToGameFromPauseMenu();
    void goToStartScreenFromPauseMenu();

    STATE mState = INIT;
    bool mShowStatsBanner = true;
    bool mHeadstartAtLastStart = false;
    bool mCurlEnabled = true;
    MenuItem::MENU_TYPE mPageToOpen = MenuItem::MENU_GET_STARS;
    REQUEST mRequest = REQ_NONE;
    bool mScoreScreenDoneCounting = false;
    bool mMissionEvaluationDone = false;
    GameServiceManager services;
    bool mEnteredFromStartScreen = false;
    bool mEnteredFromEndedNextpeerSession = false;

private:
    void curlBegin(bool turn);
    void curlTo(float position, bool turn);
    void curlDone(bool turn);
    void showPageWhileActive(MenuItem::MENU_TYPE page);
    // Shows the loading screen and lets the checkpoint loader build the next checkpoint's river.
    void loadNewCheckpoint();
    void reportSelectedUtilities();
    void playSeasonMusic();
    void openQuitDialog();
    // Nothing fires the quit dialog's event; the subscription only lives as long as this instance.
    void callback_quit_dialog(bool) {}

    bool quitDialogSubscribed = false;
};
