#pragma once
#include "game/core/Singleton.h"

// The advent menus' state.
class XmasStateController : public Singleton<XmasStateController> {
public:
    enum STATE { NONE = 0, GAMEOVER = 1 };

    void ntf_gameover() { state = GAMEOVER; }
    STATE getState() const { return state; }

private:
    STATE state = NONE;
};
