#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"

class AffordIndicator;
class BobbingArrow;
class VXButton;
class VXGuiLabel;

// Shown once after the first counted run: a copy of the score page's shop button, on top of it, with the
// afford badge and an arrow at its left; the button opens the shop page.
class ModalMessage_shopUnlocked : public ModalViewMessage {
public:
    ModalMessage_shopUnlocked();

    void onDelete() override;
    void update() override;
    void ButtonClicked(GUIControl::EventData* data);

    VXButton* getShopButton() const { return shopButton; }
    AffordIndicator* getAffordIndicator() const { return affordIndicator; }
    BobbingArrow* getArrow() const { return arrow; }
    VXGuiLabel* getHeadline() const { return headline; }
    VXGuiLabel* getSecondLine() const { return secondLine; }

private:
    VXButton* shopButton;
    AffordIndicator* affordIndicator;
    BobbingArrow* arrow;
    VXGuiLabel* headline;
    VXGuiLabel* secondLine;
    GameServiceManager services;
};
