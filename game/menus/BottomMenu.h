#pragma once
#include "game/menus/MenuItem.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/GUIControl.h"

class SpringAnimator;
class VXButton;

// The bar below the page strip: play in the middle, head start and continue in the corners. It
// enables them by the menu's state and shows which utility is selected for the next run.
class BottomMenu : public MenuItem {
public:
    explicit BottomMenu(MENU_TYPE type);
    ~BottomMenu() override;

    void update() override;
    void activate() override;
    void deActivate() override;
    void moveOffscreen() override { holder->Visible = false; }
    void moveOnscreen() override { holder->Visible = true; }
    void onDestroy() override {}
    void setPos(eng::Point) override {}
    void writeDbg() override {}
    bool readyToDie() override { return false; }
    GUIControl* getHolder() override { return holder; }

    void show_buttons_in_totorial_mode();
    void callback_flurry_video_became_active(bool showing);
    VXButton* getPlayButton() const { return playBut; }
    VXButton* getHeadstartButton() const { return headstartBut; }
    VXButton* getContinueButton() const { return continueBut; }

private:
    void init();
    void ButtonClicked(GUIControl::EventData* data);
    void updateWobble();
    void updateUtilityItems();
    void updateButtons2();
    void activateHeadstartBut(bool on);
    void activateContinueBut(bool on);

    GUIControl* holder;
    VXButton* playBut = nullptr;
    VXButton* headstartBut = nullptr;
    VXButton* continueBut = nullptr;
    int lastSelectionCode = -1;
    int wobbleState = 0;
    int wobbleTimer = 0;
    SpringAnimator* spring = nullptr;
    GameServiceManager services;
    bool videoShowing = false;
    bool wantedActive = true;
};
