#pragma once
#include "game/platform/GameServiceManager.h"

class GUIControl;
class VXGuiLabel;

// The goals page's hint when there are no missions to show: a goal picture above a text saying
// why, for the tutorial or for an online race.
class TutorialMenu {
public:
    explicit TutorialMenu(bool onlineRace);
    ~TutorialMenu();
    TutorialMenu(const TutorialMenu&) = delete;
    TutorialMenu& operator=(const TutorialMenu&) = delete;

    // The page puts it into its own holder; touches go on to the controls below.
    GUIControl* getHolder() const { return mHolder; }

private:
    GUIControl* mHolder;
    GUIControl* mIcon;
    VXGuiLabel* mText;
    GameServiceManager services;
};
