#pragma once
#include "game/menus/StartScreenItem.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class StartScreenController;
class VXButton;

// The sky with its turning sun behind the window frame, the logo that slides in while the screen is idle,
// and the options and more-games buttons.
class StartScreeen_background : public StartScreenItem {
public:
    explicit StartScreeen_background(MENU_TYPE type);
    ~StartScreeen_background() override;

    void init();
    void update() override;

    void UpdateLoop(GUIControl::UpdateData data);
    void ButtonClicked(GUIControl::EventData* data);
    void MoreGamesClicked(GUIControl::EventData* data);
    void SwipeStarted(StartScreenController* sender);

    GUIControl* getSun() { return sun; }
    GUIControl* getLogo() { return logo; }
    VXButton* getOptionsButton() { return optionsButton; }
    VXButton* getMoreGamesButton() { return moreGamesButton; }

private:
    float logoProgress = 1.f;
    GUIControl* sky = nullptr;
    GUIControl* sun = nullptr;
    GUIControl* window = nullptr;
    GUIControl* logo = nullptr;
    float sunAngle = 0.f;
    VXButton* optionsButton = nullptr;
    VXButton* moreGamesButton = nullptr;
    GameServiceManager services;
};
