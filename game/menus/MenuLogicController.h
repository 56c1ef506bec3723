#pragma once
#include "game/core/Singleton.h"

// The menu/game state machine of the game scene; while it is active the run stands still.
class MenuLogicController : public Singleton<MenuLogicController> {
public:
    enum STATE { INIT = 0, GAME = 1, LOAD = 2, GAME_PAUSED = 3, GAMEOVER = 4 };

    bool isActive() const { return mState == LOAD || mState == GAME_PAUSED || mState == GAMEOVER; }

    // Outside the loading state the progress is refused with a warning.
    void ntf_load_progress(float progress);
    void ntf_load_end() {}
    // Play begins.
    void ntf_game_went_active() { mState = GAME; }

protected:
    STATE mState = INIT;
    // What the loading screen shows.
    float mLoadProgress = 0.f;
};
