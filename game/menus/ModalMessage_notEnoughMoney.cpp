/*
 * Tells the player that the stars do not suffice: the constructor fills two localized texts with
 * numbers, joins them into the headline and adds a second line. In the game-over menu it also
 * builds two buttons and an arrow; elsewhere these stay null, so update tests the arrow before it
 * moves it. The click handler tells the buttons apart by sender and passes the choice to the
 * controller.
 */
#include "game/menus/ModalMessage_notEnoughMoney.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/BobbingArrow.h"
#include "game/menus/MenuBlackOverlay.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/StarMessageParts.h"
#include "game/shop/IngameValutaController.h"
#include "libs/GuiSystem2/VXButton.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

ModalMessage_notEnoughMoney::ModalMessage_notEnoughMoney() {
    GUIControl* parent = overlay->getHolder();
    const Vector2 p = ModalViewMessageController::I()->get_money_button_world_pos();
    const float tile = Globals::I()->getTileSize();
    if (MenuLogicController::I()->isGameover()) {
        freeStarsButton = StarMessageParts::createButton("score menu/free_stars", parent);
        getStarsButton = StarMessageParts::createButton("score menu/get_stars", parent);
        for (VXButton* button : {freeStarsButton, getStarsButton}) {
            button->Click += event_handler(this, &ModalMessage_notEnoughMoney::ButtonClicked);
            button->Position = p;
        }
        arrow = new BobbingArrow(parent);
        // Heights grow upwards, so this is below the buttons. With a tile of 40 and p at (320,
        // 480) the buttons end up at y = 440 and the arrow gets the points y = 360 and y = 320.
        arrow->setPoints(p - Vector2(0.f, 3.f * tile), p - Vector2(0.f, 4.f * tile));
        arrow->setRotation(0.f);

        // The buttons stand equally far left and right of p: 76.8 on a screen 640 wide, twice that
        // when the retina check holds.
        float d = 0.12f * Globals::I()->getScreenWidth();
        if (Globals::I()->hack_is_ipad_retina()) d *= 2.f;
        freeStarsButton->Position = Vector2(p.x - d, p.y - tile);
        getStarsButton->Position = Vector2(p.x + d, p.y - tile);
    }

    UtilityController* utility = UtilityController::I();
    const std::string have = utility->replace(services.getLocalizedString("TXT__MODALMESSAGE_GETSTARS_YOU_HAVE_X_STARS"),
                                              "-x-", utility->intToString(IngameValutaController::I()->getTotal(), true));
    // Read once, at construction: LastMoneyDifference has to be set before the message is
    // requested, and a later change does not reach the text.
    const std::string need =
        utility->replace(services.getLocalizedString("TXT__MODALMESSAGE_GETSTARS_YOU_NEED_X_STARS"), "-x-",
                         utility->intToString(ModalViewMessageController::LastMoneyDifference, true));
    headline = StarMessageParts::createHeadline(utility->concatStrings(have, "\n", need), parent);
    secondLine = StarMessageParts::createSecondLine(services.getLocalizedString("TXT__MODALMESSAGE_GETSTARS_COLLECT_OR_GET"),
                                                    0.63f, parent);
}

void ModalMessage_notEnoughMoney::onDelete() {
    delete freeStarsButton;
    delete getStarsButton;
    delete arrow;
    delete headline;
    delete secondLine;
    freeStarsButton = nullptr;
    getStarsButton = nullptr;
    arrow = nullptr;
    headline = nullptr;
    secondLine = nullptr;
}

void ModalMessage_notEnoughMoney::update() {
    if (arrow) arrow->step();
}

void ModalMessage_notEnoughMoney::ButtonClicked(GUIControl::EventData* data) {
    if (data->sender == freeStarsButton) ModalViewMessageController::I()->ntf_message_get_free_stars();
    else if (data->sender == getStarsButton) ModalViewMessageController::I()->ntf_notEnoughMoneyMessage_getMoney_click();
}
