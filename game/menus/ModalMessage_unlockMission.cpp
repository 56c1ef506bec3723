/*
 * Builds an offer to unlock a mission for a price: an enlarged lock as the button, an arrow beside
 * it, a headline and the price with a star. The price is just shown here; a click on the lock goes
 * to the controller, and nothing in this class takes stars.
 */
#include "game/menus/ModalMessage_unlockMission.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/BobbingArrow.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StarMessageParts.h"
#include "game/menus/StartScreenSprites.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

ModalMessage_unlockMission::ModalMessage_unlockMission() {
    GUIControl* parent = overlay->getHolder();
    lockButton = StarMessageParts::createButton("goals menu/lock", parent);
    lockButton->Click += event_handler(this, &ModalMessage_unlockMission::ButtonClicked);
    FitToScreenController::I()->ajustPos(lockButton, Vector2(0.5f, 0.5f), nullptr);
    lockButton->Transform = Matrix3x3::CreateScale(2.f, 2.f);

    // Read after ajustPos has placed the lock, so the arrow follows it. With a tile of 40 the
    // arrow's points lie 80 and 120 to its left.
    const Vector2 lock = lockButton->Position.Get();
    const float tile = Globals::I()->getTileSize();
    arrow = new BobbingArrow(parent);
    arrow->setPoints(lock - Vector2(2.f * tile, 0.f), lock - Vector2(3.f * tile, 0.f));
    arrow->setRotation(-1.5707964f);

    headline = StarMessageParts::createHeadline(services.getLocalizedString("TXT__MODALMESSAGE_UNLOCK_MISSION"), parent);
    // The second line holds the bare price and no words, so the star icon has to tell the
    // currency.
    secondLine = StarMessageParts::createSecondLine(UtilityController::I()->intToString(kPrice, true), 0.6f, parent);

    starIcon = new GUIControl();
    starIcon->Parent = parent;
    StartScreenSprites::place(starIcon, "ingame signs/gui_star", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.68f), nullptr,
                              1.f);
}

void ModalMessage_unlockMission::onDelete() {
    delete lockButton;
    delete arrow;
    delete starIcon;
    delete headline;
    delete secondLine;
    lockButton = nullptr;
    arrow = nullptr;
    starIcon = nullptr;
    headline = nullptr;
    secondLine = nullptr;
}

// Relies on the arrow being there, so it must not be called after onDelete.
void ModalMessage_unlockMission::update() { arrow->step(); }

void ModalMessage_unlockMission::ButtonClicked(GUIControl::EventData*) {
    ModalViewMessageController::I()->ntf_unlockMissionMessage_unlock_click();
}
