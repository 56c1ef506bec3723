#pragma once
#include "game/menus/ModalViewMessage.h"
#include "game/platform/GameServiceManager.h"
#include "game/services/Fader.h"

class FacebookController;
class MpSharemenu_diplom;
class MpSharemenu_sharePanel;
class VXButton;
class VXGuiLabel;

// The offer to share a result diploma for 100 stars: the diploma, and a share panel that comes in
// with the close button. A post that succeeds pays once and makes way for the success message.
class MpModalMessage_shareTournamentResult : public ModalViewMessage {
public:
    enum CHANNEL { NONE = 0, FACEBOOK = 1, TWITTER = 2, EVERYPLAY = 3 };

    MpModalMessage_shareTournamentResult();

    void onDelete() override;
    void update() override;

    MpSharemenu_sharePanel* getSharePanel() const { return panel; }
    VXButton* getShareCloseButton() const { return shareClose; }
    CHANNEL getChannel() const { return channel; }
    float getFade() const { return fader.getValue(); }

private:
    // The panel and the close button where the fade has brought them.
    void place();
    bool online() const;
    void FacebookClicked(GUIControl::EventData*);
    void TwitterClicked(GUIControl::EventData*);
    void EveryplayClicked(GUIControl::EventData*);
    void CloseClicked(GUIControl::EventData*);
    void FaderArrived(Fader*);
    void PostSucceeded(FacebookController*);
    void PostFailed(FacebookController*);
    void saveDiploma();

    int points = 0;
    MpSharemenu_diplom* diploma = nullptr;
    MpSharemenu_sharePanel* panel = nullptr;
    VXGuiLabel* title = nullptr;
    VXButton* shareClose = nullptr;
    Fader fader;
    CHANNEL channel = NONE;
    // A post was handed to Java from here and has not been answered.
    bool postPending = false;
    GameServiceManager services;
};
