#pragma once
#include "game/core/Singleton.h"

class TouchController_startscreen2;

// The start screen's flow: shown, waiting for the upward swipe, then the game scene.
class StartScreenController : public Singleton<StartScreenController> {
public:
    enum STATE { INIT = 0, ACTIVATED = 1, SHOWN = 2, UNLOADING = 3, GAME_STARTED = 4 };

    ~StartScreenController();

    void request_activate();
    void update();
    // Without the fish bowl's jump the swipe leaves at the next update.
    void ntf_swipe();
    void ntf_unload();

    STATE getState() const { return mState; }

    bool mIdle = true;

private:
    STATE mState = INIT;
    TouchController_startscreen2* touchController = nullptr;
};
