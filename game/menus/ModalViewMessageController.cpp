/*
 * Owns the one modal message that can be up at a time, makes it from a table by type number and
 * removes it again. Create and delete requests take effect at once, while a follow-up to a click
 * is stored in pendingAction and carried out by update, after the message itself has been updated.
 * That way a button is not deleted inside its own click. missionPage is kept beside the message
 * for as long as an unlock offer needs it.
 */
#include "game/menus/ModalViewMessageController.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/UnloadLoadTextureSheetController.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/ModalMessage_continue2.h"
#include "game/menus/ModalMessage_countdown.h"
#include "game/menus/ModalMessage_message.h"
#include "game/menus/ModalMessage_notEnoughMoney.h"
#include "game/menus/ModalMessage_shopUnlocked.h"
#include "game/menus/ModalMessage_unlockMission.h"
#include "game/menus/ModalViewMessage.h"
#include "game/missions/MissionMenu.h"
#include "game/platform/AndroidUtility.h"
#include "game/services/FlurryController.h"
#include "game/services/MpModalMessage_shareTournamentResult.h"
#include "game/shop/ModalMessage_gift.h"
#include "game/xmas/ModalMessage_showXmasAchievements.h"

namespace {
ModalViewMessage* createInformation(int type) {
    auto* message = new ModalMessage_message();
    // Shifts the controller's numbers to start at 0 for setType, so the four information types
    // must be consecutive and in MESSAGETYPE order.
    message->setType(type - ModalViewMessageController::SHARE_POST_SUCCESS);
    return message;
}

template <class Message>
ModalViewMessage* create(int) {
    return new Message();
}

struct MessageRow {
    int type;
    ModalViewMessage* (*create)(int type);
};

// The message of each type that exists so far.
const MessageRow kMessages[] = {
    {ModalViewMessageController::SHOP_UNLOCKED, create<ModalMessage_shopUnlocked>},
    {ModalViewMessageController::NOT_ENOUGH_MONEY, create<ModalMessage_notEnoughMoney>},
    {ModalViewMessageController::UNLOCK_MISSION, create<ModalMessage_unlockMission>},
    {ModalViewMessageController::GIFT, create<ModalMessage_gift>},
    {ModalViewMessageController::XMAS_ACHIEVEMENTS, create<ModalMessage_showXmasAchievements>},
    {ModalViewMessageController::SHARE_POST_SUCCESS, createInformation},
    {ModalViewMessageController::SHARE_POST_FAILED, createInformation},
    {ModalViewMessageController::YOU_NEED_INTERNET, createInformation},
    {ModalViewMessageController::PLEASE_CONNECT, createInformation},
    {ModalViewMessageController::SHARE_RESULT, create<MpModalMessage_shareTournamentResult>},
    {ModalViewMessageController::CONTINUE, create<ModalMessage_continue2>},
    {ModalViewMessageController::COUNTDOWN, create<ModalMessage_countdown>},
};
} // namespace

Vector2 ModalViewMessageController::get_money_button_world_pos() const {
    const eng::Point centre = Globals::I()->getScreenCenter();
    return Vector2(centre.x, centre.y);
}

ModalViewMessageController::~ModalViewMessageController() { deleteMessage(false); }

void ModalViewMessageController::request_create(int type) {
    // An unlock offer that replaces another one keeps missionPage, so a page stored before this
    // call survives it.
    deleteMessage(type == UNLOCK_MISSION);
    createMessage(type);
}

void ModalViewMessageController::request_delete() { deleteMessage(false); }

void ModalViewMessageController::deleteMessage(bool keepMissionPage) {
    if (currentMessage) {
        // The stored page belongs to its unlock offer only.
        if (currentMessageType == UNLOCK_MISSION && !keepMissionPage) missionPage = nullptr;
        ModalViewMessage* message = currentMessage;
        // Cleared before the teardown, so a call that comes back here meanwhile finds no message
        // and cannot delete it twice. onDelete has to precede delete, because the base destructor
        // can no longer reach the subclass.
        currentMessage = nullptr;
        message->onDelete();
        delete message;
    }
    currentMessageType = NONE;
}

void ModalViewMessageController::createMessage(int type) {
    for (const MessageRow& row : kMessages) {
        if (row.type != type) continue;
        currentMessage = row.create(type);
        currentMessageType = type;
        return;
    }
    // By now request_create has removed the old message, so an unknown type leaves none on screen.
    UtilityController::I()->writeWarning("ModalViewMessageController::", "createMessage", "type not recognized");
}

void ModalViewMessageController::update() {
    // The message may delete or replace itself here; only our own members are read afterwards.
    if (currentMessage) currentMessage->update();
    const int action = pendingAction;
    // Cleared before the action runs, so an action requested meanwhile is kept for the next
    // update.
    pendingAction = ACTION_NONE;
    performAction(action);
}

void ModalViewMessageController::performAction(int action) {
    if (action == ACTION_NONE) return;
    // Copied first, because deleteMessage(false) clears missionPage when an unlock offer closes.
    // The deletion in turn comes before the switch, or it would remove a message that the action
    // has just requested. ACTION_CLOSE has no case: the deletion is all it needs.
    MissionMenu* page = missionPage;
    deleteMessage(false);
    switch (action) {
    case ACTION_SHOP: MenuLogicController::I()->ntf_scoremenu_shop_but_click(); break;
    case ACTION_GET_STARS: MenuLogicController::I()->ntf_scoremenu_getStars_but_click(); break;
    // May request the not-enough-stars message, which then stays up.
    case ACTION_UNLOCK_MISSION:
        if (page) page->callback_unlock_mission_user_accept();
        break;
    default: break;
    }
}

void ModalViewMessageController::ntf_message_get_free_stars() {
    if (!AndroidUtility::I()->isOnline()) {
        // Offline the offers are not opened; the player is sent to the get-stars page by the next
        // update instead.
        pendingAction = ACTION_GET_STARS;
        return;
    }
    pendingAction = ACTION_CLOSE;
    UnloadLoadTextureSheetController::I()->request_unload();
    services.ShowOffers();
    FlurryController::I()->ntf_offerwall_launched();
}

bool ModalViewMessageController::hardware_back_button_clicked_game_running() {
    return currentMessage && currentMessage->hardware_back_button_click();
}
