#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"

class BobbingArrow;
class VXButton;
class VXGuiLabel;

// Asks whether to complete the chosen mission for stars; the lock confirms, the close button declines.
class ModalMessage_unlockMission : public ModalViewMessage {
public:
    // What the mission page charges for the unlock.
    static const int kPrice = 5000;

    ModalMessage_unlockMission();

    void onDelete() override;
    void update() override;
    void ButtonClicked(GUIControl::EventData* data);

    VXButton* getLockButton() const { return lockButton; }
    BobbingArrow* getArrow() const { return arrow; }
    GUIControl* getStarIcon() const { return starIcon; }
    VXGuiLabel* getHeadline() const { return headline; }
    VXGuiLabel* getSecondLine() const { return secondLine; }

private:
    VXButton* lockButton;
    BobbingArrow* arrow;
    GUIControl* starIcon;
    VXGuiLabel* headline;
    VXGuiLabel* secondLine;
    GameServiceManager services;
};
