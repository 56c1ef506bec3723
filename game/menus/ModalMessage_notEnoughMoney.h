#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"

class BobbingArrow;
class VXButton;
class VXGuiLabel;

// Tells the wallet total and the price that it could not pay. After a run it also offers free stars and
// the get-stars page, with an arrow swinging below the two buttons.
class ModalMessage_notEnoughMoney : public ModalViewMessage {
public:
    ModalMessage_notEnoughMoney();

    void onDelete() override;
    void update() override;
    void ButtonClicked(GUIControl::EventData* data);

    // Null outside the game-over menu.
    VXButton* getFreeStarsButton() const { return freeStarsButton; }
    VXButton* getGetStarsButton() const { return getStarsButton; }
    BobbingArrow* getArrow() const { return arrow; }
    VXGuiLabel* getHeadline() const { return headline; }
    VXGuiLabel* getSecondLine() const { return secondLine; }

private:
    VXButton* freeStarsButton = nullptr;
    VXButton* getStarsButton = nullptr;
    BobbingArrow* arrow = nullptr;
    VXGuiLabel* headline;
    VXGuiLabel* secondLine;
    GameServiceManager services;
};
