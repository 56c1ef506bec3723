#pragma once
#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"

// The paid continue after a death: the offer's dialog, its price and the star purchase behind it.
class ContinueController : public Singleton<ContinueController> {
public:
    // True when a continue was obtained, false when the offer failed or ran out.
    Event<bool> decisionEvent;

    ContinueController();
    ~ContinueController();

    bool active() const { return offerOpen; }
    void reset();
    // The base price doubles with every continue used in the run.
    int getPrice() const { return basePrice << continuesUsed; }
    void sessionBegin();
    void purchaseSuccess();
    // Pays from the wallet when it suffices; otherwise the platform's star-pack prompt is up until answered.
    void ntf_userClickBuy();
    void ntf_userWannaWatchVideo() { videoShowing = true; }
    void ntf_messageCountdownDone();
    void ntf_continue_bought_from_normal_menu() { ++continuesUsed; }
    bool show_watch_video_get_free_continue() const { return false; }
    bool isIapInProcess() const { return iapInProcess; }
    bool isVideoShowing() const { return videoShowing; }

private:
    void callback_dialog_answered(bool yes);
    void endOffer(bool obtained);

    bool offerOpen = false;
    bool iapInProcess = false;
    bool videoShowing = false;
    bool listening = false;
    int continuesUsed = 0;
    int basePrice;
};
