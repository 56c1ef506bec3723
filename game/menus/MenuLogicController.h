#pragma once
#include "game/core/Singleton.h"

// The menu/game state machine of the game scene; while it is active the run stands still.
class MenuLogicController : public Singleton<MenuLogicController> {
public:
    enum STATE { INIT = 0, GAME = 1, LOAD = 2, GAME_PAUSED = 3, GAMEOVER = 4 };

    bool isActive() const { return mState == LOAD || mState == GAME_PAUSED || mState == GAMEOVER; }

protected:
    STATE mState = INIT;
};
