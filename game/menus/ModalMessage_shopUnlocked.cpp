/*
 * Draws attention to the shop: a button at the position the controller gives, an arrow beside it,
 * a badge near its corner and two texts, all built in the constructor. Update animates badge and
 * arrow, and a click is handed to the controller.
 */
#include "game/menus/ModalMessage_shopUnlocked.h"

#include "game/menus/AffordIndicator.h"
#include "game/menus/BobbingArrow.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StarMessageParts.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

ModalMessage_shopUnlocked::ModalMessage_shopUnlocked() {
    GUIControl* parent = overlay->getHolder();
    const Vector2 s = ModalViewMessageController::I()->get_shop_button_world_pos();
    shopButton = StarMessageParts::createButton("score menu/btn_shop", parent);
    shopButton->Click += event_handler(this, &ModalMessage_shopUnlocked::ButtonClicked);
    shopButton->Position = s;

    arrow = new BobbingArrow(parent);
    const float w = arrow->getControl()->Size.Get().x;
    // Spaced by the arrow's own width, so the arrow has to exist first: with w = 50 and s.x = 320
    // the points lie at x = 220 and x = 170. The rotation is a quarter turn.
    arrow->setPoints(s - Vector2(2.f * w, 0.f), s - Vector2(3.f * w, 0.f));
    arrow->setRotation(-1.5707964f);

    affordIndicator = new AffordIndicator();
    affordIndicator->getHolder()->Parent = shopButton;
    FitToScreenController::I()->ajustPos(affordIndicator->getHolder(), Vector2(0.9f, 0.85f), shopButton);
    affordIndicator->needRefresh();

    headline = StarMessageParts::createHeadline(
        services.getLocalizedString("TXT__MODALMESSAGE_SHOPUNLOCKED_YOU_HAVE_UNLOCKED_THE_SHOP"), parent);
    secondLine = StarMessageParts::createSecondLine(
        services.getLocalizedString("TXT__MODALMESSAGE_SHOPUNLOCKED_COLLECT_STARS_AND_BUY"), 0.63f, parent);
}

void ModalMessage_shopUnlocked::onDelete() {
    // The badge is a child of the button, so it goes first.
    delete affordIndicator;
    delete shopButton;
    delete arrow;
    delete headline;
    delete secondLine;
    affordIndicator = nullptr;
    shopButton = nullptr;
    arrow = nullptr;
    headline = nullptr;
    secondLine = nullptr;
}

void ModalMessage_shopUnlocked::update() {
    // There is no null test, so update must not run after onDelete; the controller drops its
    // pointer before it calls onDelete.
    affordIndicator->update();
    arrow->step();
}

void ModalMessage_shopUnlocked::ButtonClicked(GUIControl::EventData*) {
    ModalViewMessageController::I()->ntf_shopUnlockedMessage_goToShop_click();
}
