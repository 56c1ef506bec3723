#pragma once
#include "game/core/Singleton.h"
#include "game/menus/MenuItem.h"
#include "libs/GuiSystem2/Event.h"

class TouchController_startscreen2;

// The start screen's flow: shown on the first update after activation, left for the game scene one
// update after the fish's leap has played or the shop button was pressed.
class StartScreenController : public Singleton<StartScreenController> {
public:
    enum STATE { INIT = 0, ACTIVATED = 1, SHOWN = 2, UNLOADING = 3, GAME_STARTED = 4 };

    StartScreenController() = default;
    ~StartScreenController();
    StartScreenController(const StartScreenController&) = delete;
    StartScreenController& operator=(const StartScreenController&) = delete;

    void request_activate();
    void update();
    void ntf_swipe();
    void ntf_unload();
    void request_go_to_ingame_menu(MenuItem::MENU_TYPE page);

    STATE getState() const { return mState; }

    Event<StartScreenController*> SwipeEvent;
    // The screen waits for a swipe; the logo and the swipe sign follow it.
    bool mIdle = true;

protected:
    STATE mState = INIT;
    TouchController_startscreen2* touchController = nullptr;
};
