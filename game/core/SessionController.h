#pragma once
#include <utility>

#include "game/core/Singleton.h"
#include "game/menus/MenuItem.h"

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

    // The game scene tears the run down and runs the start screen at the next frame that reads it.
    void goToStartScene() { goToStartSceneRequested = true; }
    // Answers the request once.
    bool getTest() { return std::exchange(goToStartSceneRequested, false); }
    // The in-game page the game scene opens once loaded, when started from the start menu's shop button.
    void set_goToIngameMenuFromStartMenu(MenuItem::MENU_TYPE page) { goToIngameMenuPage = page; }
    MenuItem::MENU_TYPE get_goToIngameMenuFromStartMenu() const { return goToIngameMenuPage; }

    // Prepares a new run: the mission relay's per-run facts, the slot missions, the spawns, obstacles and orange
    // stars gone, and the river streamed again from the script's first stage.
    void goBackToTheBeginning();
    // The fish died for good: the run ends in the game-over menu.
    void ntf_tovik_die();

private:
    bool tutorialActive = false;
    bool nextpeerSessionActive = false;
    bool goToStartSceneRequested = false;
    MenuItem::MENU_TYPE goToIngameMenuPage = MenuItem::MENU_NONE;
};
