#pragma once
#include "game/core/Singleton.h"

// The extra lives of the second character: it survives the first death of a game.
class DarorController : public Singleton<DarorController> {
public:
    DarorController() { reset(); }

    void reset() { lives = 1; }
    void ntf_game_begin() { reset(); }
    // Whether a life was left for this death.
    bool ntf_die() { return --lives >= 0; }
    bool got_more_lives() const { return lives >= 0; }
    int getLives() const { return lives; }

private:
    int lives = 1;
};
