#pragma once
#include "game/core/Singleton.h"
#include "game/core/UtilityController.h"

// The menu/game state machine of the game scene; while it is active the run stands still.
class MenuLogicController : public Singleton<MenuLogicController> {
public:
    enum STATE { INIT = 0, GAME = 1, LOAD = 2, GAME_PAUSED = 3, GAMEOVER = 4 };

    bool isActive() const { return mState == LOAD || mState == GAME_PAUSED || mState == GAMEOVER; }
    // The application went to the background during a run or its game over.
    void ntf_android_device_go_pause() { UtilityController::I()->writeInfo("android device go pause", ""); }

    // Outside the loading state the progress is refused with a warning.
    void ntf_load_progress(float progress);
    void ntf_load_end() {}
    // Play begins; no ad may show from now on.
    void ntf_game_went_active();
    // The run is over: the game-over menu.
    void ntf_gameover() { mState = GAMEOVER; }
    // The in-game pause button, hidden while the fish dies for good.
    void disable_pause_button();
    void enable_pause_button();

    // The deferred requests of the menu's buttons and of the modal messages' actions.
    void ntf_pause_but_click() {}
    void ntf_scoremenu_shop_but_click() {}
    void ntf_scoremenu_getStars_but_click() {}
    void ntf_shopmenu_getStars_but_click() {}
    void ntf_play_but_click() {}

    void disableMenuInteraction();
    void enableMenuInteraction();
    // Page turning stays off until the pages enable it.
    void enableCurl() { mCurlEnabled = true; }
    void disableCurl();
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

    bool isGameover() const { return mState == GAMEOVER; }
    void ntf_mission_menu_done_mission_evaluation() { mMissionEvaluationDone = true; }
    bool isMission_menu_done_mission_evaluation() const { return mMissionEvaluationDone; }

protected:
    STATE mState = INIT;
    // What the loading screen shows.
    float mLoadProgress = 0.f;
    bool mCurlEnabled = false;
    bool mMissionEvaluationDone = false;

private:
    void curlBegin(bool turn);
    void curlTo(float position, bool turn);
    void curlDone(bool turn);
};
