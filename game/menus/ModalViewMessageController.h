#pragma once
#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Vector2.h"

class MissionMenu;
class ModalViewMessage;

// Shows at most one modal message at a time: a new request replaces the one on screen. Buttons only
// store an action, which the next update performs.
class ModalViewMessageController : public Singleton<ModalViewMessageController> {
public:
    enum TYPE {
        SHOP_UNLOCKED = 0,
        NOT_ENOUGH_MONEY = 1,
        UNLOCK_MISSION = 2,
        GIFT = 3,
        XMAS_ACHIEVEMENTS = 4,
        SHARE_POST_SUCCESS = 5,
        SHARE_POST_FAILED = 6,
        YOU_NEED_INTERNET = 7,
        PLEASE_CONNECT = 8,
        SHARE_RESULT = 9,
        CONTINUE = 10,
        COUNTDOWN = 11,
        NONE = 14
    };

    // The star price that a requester of the not-enough-stars message stores first.
    static inline int LastMoneyDifference = 0;

    ModalViewMessageController() = default;
    ~ModalViewMessageController();

    void request_create(int type);
    void request_delete();
    void update();

    void ntf_message_close_click() { pendingAction = ACTION_CLOSE; }
    void ntf_shopUnlockedMessage_goToShop_click() { pendingAction = ACTION_SHOP; }
    void ntf_notEnoughMoneyMessage_getMoney_click() { pendingAction = ACTION_GET_STARS; }
    void ntf_unlockMissionMessage_unlock_click() { pendingAction = ACTION_UNLOCK_MISSION; }
    void hardware_back_button_clicked() { pendingAction = ACTION_CLOSE; }
    void ntf_user_want_to_change_page() { ntf_message_user_want_to_change_page(); }
    void ntf_message_user_want_to_change_page() { pendingAction = ACTION_CLOSE; }
    void ntf_message_get_free_stars();
    bool hardware_back_button_clicked_game_running();

    void ntf_shop_button_world_pos(Vector2 position) { shopButtonPos = position; }
    Vector2 get_shop_button_world_pos() const { return shopButtonPos; }
    // The messages place their buttons around the screen centre whatever is reported.
    void ntf_money_button_world_pos(Vector2) {}
    Vector2 get_money_button_world_pos() const;
    void ntf_mission_menu(MissionMenu* page) { missionPage = page; }
    MissionMenu* getMissionMenu() const { return missionPage; }

    bool modalviewActive() const { return currentMessage != nullptr; }
    // The continue offer and its countdown freeze the run (type 12 would too, but it is never shown).
    bool gameShouldBePaused() const { return currentMessageType >= CONTINUE && currentMessageType <= 12; }
    int getActiveType() const { return currentMessageType; }
    ModalViewMessage* getCurrentMessage() const { return currentMessage; }

protected:
    enum ACTION { ACTION_NONE = 0, ACTION_CLOSE = 1, ACTION_SHOP = 2, ACTION_GET_STARS = 3, ACTION_UNLOCK_MISSION = 4 };

    // keepMissionPage: the page was stored for the message about to be created.
    void deleteMessage(bool keepMissionPage);
    void createMessage(int type);
    void performAction(int action);

    GameServiceManager services;
    ModalViewMessage* currentMessage = nullptr;
    MissionMenu* missionPage = nullptr;
    int pendingAction = ACTION_NONE;
    int currentMessageType = NONE;
    Vector2 shopButtonPos;
};
