#pragma once
#include "game/core/Singleton.h"

// Flags of the current launch (nothing of it is stored) and the pause query that freezes the run.
class SessionController : public Singleton<SessionController> {
public:
    // A launch starts in the tutorial; the stored setting decides afterwards.
    SessionController();

    bool getTutorialActive() const { return tutorialActive; }
    void setTutorialActive(bool active);

    // A tournament session; nothing in the game starts one.
    bool getNextpeerSessionActive() const { return nextpeerSessionActive; }
    void setNextpeerSessionActive(bool active) { nextpeerSessionActive = active; }
    bool getTutorialOrNextpeerSessionActive() const { return tutorialActive || nextpeerSessionActive; }

    bool isPaused() const;

    // Prepares a new run: the mission relay's per-run facts, the slot missions, the spawns, obstacles and orange
    // stars gone, and the river streamed again from the script's first stage.
    void goBackToTheBeginning();

private:
    bool tutorialActive = false;
    bool nextpeerSessionActive = false;
};
