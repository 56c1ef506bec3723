#pragma once
#include "game/core/Singleton.h"

// Offers the run's result for sharing after a game over.
class ShareDiplomaController : public Singleton<ShareDiplomaController> {
public:
    void update() {}
    void ntf_gameOver() { show = true; }
    bool getShow() const { return show; }

private:
    bool show = false;
};
