#pragma once
#include "game/core/Singleton.h"
#include "game/menus/MenuItem.h"

// Flags of the current launch (nothing of it is stored), the pause query that freezes the run, the routing
// of the final death and the preparation of a new run.
class SessionController : public Singleton<SessionController> {
public:
    // A launch starts in the tutorial; the stored setting decides afterwards.
    SessionController();

    // The camera's zero scale.
    void init();
    void update() {}

    // A one-shot request, answered once by getTest.
    void goToStartScene() { goToStartSceneRequested = true; }
    bool getTest();

    bool getTutorialActive() const { return tutorialActive; }
    void setTutorialActive(bool active);

    // A tournament session; nothing in the game starts one.
    bool getNextpeerSessionActive() const { return nextpeerSessionActive; }
    void setNextpeerSessionActive(bool active) { nextpeerSessionActive = active; }
    bool getTutorialOrNextpeerSessionActive() const { return tutorialActive || nextpeerSessionActive; }

    bool isPaused() const;

    // The final loss of a life: the end-of-run screen that fits the run.
    void ntf_tovik_die();
    void ntf_tutorial_ended();
    void goBackToTheBeginning();

    // A start-menu button opens this in-game page once the game scene has loaded.
    void set_goToIngameMenuFromStartMenu(MenuItem::MENU_TYPE page);
    MenuItem::MENU_TYPE get_goToIngameMenuFromStartMenu() const { return goToIngameMenuPage; }
    bool goToIngameMenuFromStartMenu() const { return goToIngameMenuPage != MenuItem::MENU_NONE; }
    void resetGoToIngameMenuFromStartMenu() { goToIngameMenuPage = MenuItem::MENU_NONE; }

    // The current season's river music.
    static void requestSeasonRunMusic();

private:
    bool goToStartSceneRequested = false;
    bool tutorialActive = false;
    bool nextpeerSessionActive = false;
    MenuItem::MENU_TYPE goToIngameMenuPage = MenuItem::MENU_NONE;
};
