#pragma once
#include "game/core/Singleton.h"

// The tutorial's prompt state and its pause.
class TutorialController : public Singleton<TutorialController> {
public:
    TutorialController() { reset(); }

    // Back to the tutorial's first stage.
    void reset();
};
