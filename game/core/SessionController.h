#pragma once
#include "game/core/Singleton.h"

// The flags of the current launch; nothing of it is stored.
class SessionController : public Singleton<SessionController> {
public:
    // A launch starts in the tutorial until the stored setting says otherwise.
    SessionController();

    bool getTutorialActive() const { return tutorialActive; }
    // Switching the tutorial on starts it from its beginning.
    void setTutorialActive(bool active);

private:
    bool tutorialActive = false;
};
