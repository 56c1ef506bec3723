#pragma once
#include "game/core/Singleton.h"

// The tutorial's prompt state and its pause.
class TutorialController : public Singleton<TutorialController> {
public:
    TutorialController();
    virtual ~TutorialController() = default;

    void reset();
    // Hides the prompt that a touch answers; virtual so that tests can watch it.
    virtual void ntf_user_touch_screen() {}
    // The prompt to spend stars in the shop holds the run still.
    bool isPaused() const { return mPaused; }

protected:
    bool mPaused = false;
};
