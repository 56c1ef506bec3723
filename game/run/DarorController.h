#pragma once
#include "game/core/Singleton.h"

// The second character's extra lives.
class DarorController : public Singleton<DarorController> {
public:
    // Each run starts with one extra life.
    void ntf_game_begin() { extraLives = 1; }
    int getExtraLives() const { return extraLives; }

private:
    int extraLives = 0;
};
