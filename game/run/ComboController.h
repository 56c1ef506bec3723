#pragma once
#include "game/core/Singleton.h"

// Stars picked up in quick succession form a combo, counted in rows of five: each star sounds
// higher along the combo, each completed row earns points.
class ComboController : public Singleton<ComboController> {
public:
    ComboController() = default;

    void ntf_pickupStar();
    void evalCombo();
    // Once per frame: a combo ends 32 updates after its last star.
    void update();
    int getCurComboRow() const { return count / 5; }
    int getCurStarInCurComboRow() const { return count % 5; }

private:
    void playCollectSound();

    int count = 0;
    int timer = 0;
    int running = 0;
};
