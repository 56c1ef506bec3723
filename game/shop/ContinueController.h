#pragma once
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/platform/GameServiceManager.h"
#include "libs/GuiSystem2/Event.h"

// The paid continue after a death: the dialog, the price that doubles within a run, and the star pack
// offered through the store when the balance is short. Every offer ends with exactly one ContinueResult.
class ContinueController : public Singleton<ContinueController> {
public:
    ContinueController();
    virtual ~ContinueController();

    // True: the run continues.
    Event<bool> ContinueResult;

    // Virtual so that a test can hold the offer open and answer it itself.
    virtual void askUserToBuy();
    bool possibleToBuy();
    int getNumTimesUsed() const { return timesUsed; }
    // Stops at the int maximum instead of overflowing.
    int getPrice() const;
    bool active() const { return isActive; }
    bool isIapInProcess() const { return purchaseInProcess; }
    bool isVideoShowing() const { return videoShowing; }
    // Does nothing while a purchase runs: a second prompt would credit one answer twice.
    void ntf_userClickBuy();
    void ntf_messageCountdownDone() { purchaseFailed(); }
    bool show_watch_video_get_free_continue() const { return false; }
    void ntf_userWannaWatchVideo();
    void reset();
    void ntf_continue_bought_from_normal_menu() { ++timesUsed; }

    bool buy();
    void selectSkuToPush(int shortfall);
    const std::string& getSkuToPush() const { return packToOffer; }
    void sessionBegin();
    void sessionEnd() { isActive = false; }
    void purchaseSuccess();
    void purchaseFailed();

    // Only the first answer to the offer's own prompt counts.
    void callback_userWantToMakeIAP(bool yes);
    // Answers for another product leave the offer waiting.
    void callback_starsBought(std::string productId);
    void callback_starsBoughtFailed(std::string productId);
    void callback_done_watching_video(bool done);

protected:
    bool isActive = false;

private:
    void subscribeStore();
    void unsubscribeStore();

    int timesUsed = 0;
    int basePrice = 0;
    GameServiceManager services;
    bool purchaseInProcess = false;
    std::string packToOffer;
    std::vector<std::string> packIds;
    bool videoShowing = false;
    // From askUserToBuy to the offer's one result.
    bool offerOpen = false;
    bool promptPending = false;
    bool storeSubscribed = false;
};
