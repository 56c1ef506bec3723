#pragma once
#include "game/core/Singleton.h"

// The tutorial's prompt state and its pause.
class TutorialController : public Singleton<TutorialController> {
public:
    TutorialController();

    void reset();
    // The prompt to spend stars in the shop holds the run still.
    bool isPaused() const { return mPaused; }

protected:
    bool mPaused = false;
};
