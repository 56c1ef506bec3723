/*
 * Runs the offer to continue a run, from the question to a single yes or no result. askUserToBuy()
 * opens the offer; it then ends through a spend of stars, a finished video or a failure. When the
 * balance is short, a click picks a star pack, the prompt's answer starts the store purchase, and
 * the store's callback credits the stars and tries the spend again. The flag offerOpen guards the
 * result, while promptPending, videoShowing and storeSubscribed make sure that only answers being
 * waited for are acted on.
 */
#include "game/shop/ContinueController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/core/GlobalEventController.h"
#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/missions/InfoCollector.h"
#include "game/platform/IapInfo.h"
#include "game/platform/ServerInfo.h"
#include "game/services/AdController.h"
#include "game/services/FlurryController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/StoreManager.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/Delegate.h"

ContinueController::ContinueController()
    : packIds{"stars_2500", "stars_10000", "stars_25000", "stars_50000", "stars_500000", "stars_1000000"} {
    GlobalEventController::I()->dialogAnsweredEvent +=
        event_handler(this, &ContinueController::callback_userWantToMakeIAP);
    AdController::I()->VideoDone += event_handler(this, &ContinueController::callback_done_watching_video);
    // Needs packIds filled already, since it also selects a default pack.
    reset();
}

ContinueController::~ContinueController() {
    // The event sources may be gone by now, so each is fetched through existing() and skipped when
    // null.
    if (GlobalEventController* events = GlobalEventController::existing())
        events->dialogAnsweredEvent -= event_handler(this, &ContinueController::callback_userWantToMakeIAP);
    if (AdController* ads = AdController::existing())
        ads->VideoDone -= event_handler(this, &ContinueController::callback_done_watching_video);
    unsubscribeStore();
}

// Tutorial and Nextpeer sessions rule the offer out unless XmasController is active; a negative
// countdown setting rules it out in every case.
bool ContinueController::possibleToBuy() {
    SessionController* session = SessionController::I();
    if (!XmasController::I()->isActive() && (session->getTutorialActive() || session->getNextpeerSessionActive()))
        return false;
    if (ServerInfo::I()->getCountdownSecContinueScreen() < 0) return false;
    if (!StoreManager::Instance()->itemsFetched()) {
        FlurryController::I()->ntf_gameover_continue_skipped_because_no_sku_items_fetched();
        // Without store items no pack can be sold, so only a balance that already covers the price
        // keeps the offer possible.
        if (getPrice() > IngameValutaController::I()->getTotal()) return false;
    }
    return true;
}

int ContinueController::getPrice() const {
    if (basePrice <= 0) return basePrice;
    // After 31 doublings even a base of 1 exceeds INT_MAX, so returning early gives the same
    // capped result and keeps the shift in range.
    if (timesUsed >= 31) return INT_MAX;
    // A base of 100 costs 100, then 200, then 400 after two uses.
    const int64_t price = static_cast<int64_t>(basePrice) << timesUsed;
    return price > INT_MAX ? INT_MAX : static_cast<int>(price);
}

void ContinueController::askUserToBuy() {
    if (offerOpen) return;
    // Set before the check, because purchaseFailed() ignores a closed offer and a refused one must
    // still report its result.
    offerOpen = true;
    if (possibleToBuy()) sessionBegin();
    else purchaseFailed();
}

void ContinueController::sessionBegin() {
    ModalViewMessageController::I()->request_create(ModalViewMessageController::CONTINUE);
    isActive = true;
}

bool ContinueController::buy() {
    const int price = getPrice();
    IngameValutaController* wallet = IngameValutaController::I();
    // A short balance or a refused spend leaves the offer open, so the caller can go on to a star
    // pack or give up.
    if (wallet->getTotal() < price || !wallet->ntf_spend(price)) return false;
    purchaseSuccess();
    return true;
}

void ContinueController::ntf_userClickBuy() {
    // buy() runs inside the condition: enough stars finish the offer here, and only a failed spend
    // reaches the pack prompt.
    if (!offerOpen || purchaseInProcess || buy()) return;
    // In 64 bits: the top price against a negative balance (a damaged store) does not fit in an int.
    const int64_t missing = static_cast<int64_t>(getPrice()) - IngameValutaController::I()->getTotal();
    const int shortfall = static_cast<int>(std::min<int64_t>(missing, INT_MAX));
    if (shortfall != missing)
        UtilityController::I()->writeWarning("ContinueController::", "ntf_userClickBuy",
                                             " the missing stars " + std::to_string(missing) + " are more than " +
                                                 std::to_string(INT_MAX) + "; asking for " +
                                                 std::to_string(shortfall));
    // With a price of 400 and a balance of 150 the shortfall is 250, and the first pack holding at
    // least 250 is offered.
    selectSkuToPush(shortfall);
    services.request_show_ios_buy_message(shortfall, packToOffer);
    // Blocks further clicks, which could otherwise replace packToOffer while an answer is awaited.
    purchaseInProcess = true;
    promptPending = true;
}

void ContinueController::selectSkuToPush(int shortfall) {
    ServerInfo* server = ServerInfo::I();
    // The first match wins, so packIds has to run from the smallest pack to the largest. Packs
    // without server info are passed over.
    for (const std::string& id : packIds) {
        const IapInfo* pack = server->getIapInfo(id);
        if (pack && pack->stars >= shortfall) {
            packToOffer = id;
            return;
        }
    }
    // No known pack covers the shortfall, so the last one is offered although it may not be
    // enough.
    packToOffer = packIds.back();
}

void ContinueController::callback_userWantToMakeIAP(bool yes) {
    if (!promptPending) return;
    promptPending = false;
    if (!yes) {
        purchaseInProcess = false;
        return;
    }
    purchaseInProcess = true;
    // Before Buy: a store that answers at once must find us listening.
    subscribeStore();
    StoreManager::Instance()->Buy(packToOffer);
    FlurryController::I()->ntf_stars_buy_begin(packToOffer, BEGIN_IAP_PORT::MENU_CONTINUE);
}

void ContinueController::callback_starsBought(std::string productId) {
    if (productId != packToOffer) return;
    // Dropped before crediting, so a repeated notice for the same purchase doesn't add the stars
    // twice.
    unsubscribeStore();
    if (const IapInfo* pack = ServerInfo::I()->getIapInfo(packToOffer)) {
        IngameValutaController::I()->ntf_earned(pack->stars);
        // The stars were paid for: they stay even when the offer has ended meanwhile.
        if (offerOpen && !buy()) {
            UtilityController::I()->writeWarning("ContinueController::callback_starsBought",
                                                 " user did not buy enough stars ",
                                                 " you should make sure this does not happen ");
            purchaseFailed();
        }
    } else {
        UtilityController::I()->writeWarning("ContinueController::callback_starsBought", " IapInfo* info is NULL",
                                             " please investigate");
    }
    purchaseInProcess = false;
}

void ContinueController::callback_starsBoughtFailed(std::string productId) {
    if (productId != packToOffer) return;
    unsubscribeStore();
    // The offer itself stays open, so the player can click again until the countdown ends it.
    purchaseInProcess = false;
}

void ContinueController::ntf_userWannaWatchVideo() {
    if (!offerOpen || videoShowing) return;
    videoShowing = true;
    FlurryController::I()->ntf_watch_video_get_continue();
    AdController::I()->show_video();
}

void ContinueController::callback_done_watching_video(bool) {
    // Counts only a video requested through the offer; if that offer has ended meanwhile,
    // purchaseSuccess() does nothing.
    if (!videoShowing) return;
    videoShowing = false;
    purchaseSuccess();
}

void ContinueController::purchaseSuccess() {
    if (!offerOpen) return;
    // Closed before the event goes out, so a handler that calls back in can't end the same offer
    // twice.
    offerOpen = false;
    ContinueResult(true);
    InfoCollector::I()->ntf_gameover_continue_bought();
    // Raised before the report, so the first continue is reported as 1; it also doubles the next
    // price.
    ++timesUsed;
    FlurryController::I()->ntf_gameover_continue_used(timesUsed, true);
    ModalViewMessageController::I()->request_create(ModalViewMessageController::COUNTDOWN);
    isActive = false;
}

void ContinueController::purchaseFailed() {
    if (!offerOpen) return;
    offerOpen = false;
    // The player left while the prompt was up: its late answer buys nothing.
    promptPending = false;
    ContinueResult(false);
    FlurryController::I()->ntf_gameover_continue_used(-1, false);
    ModalViewMessageController::I()->request_delete();
    sessionEnd();
}

void ContinueController::reset() {
    timesUsed = 0;
    purchaseInProcess = false;
    promptPending = false;
    selectSkuToPush(0);
    basePrice = ServerInfo::I()->getPrinceForContinueIngame();
}

void ContinueController::subscribeStore() {
    // A second registration would deliver one purchase twice.
    if (storeSubscribed) return;
    storeSubscribed = true;
    StoreManager* store = StoreManager::Instance();
    store->ItemBought += event_handler(this, &ContinueController::callback_starsBought);
    store->ItemFailed += event_handler(this, &ContinueController::callback_starsBoughtFailed);
}

void ContinueController::unsubscribeStore() {
    // Lets both store callbacks and the destructor call in without knowing whether a subscription
    // exists.
    if (!storeSubscribed) return;
    storeSubscribed = false;
    if (StoreManager* store = StoreManager::existing()) {
        store->ItemBought -= event_handler(this, &ContinueController::callback_starsBought);
        store->ItemFailed -= event_handler(this, &ContinueController::callback_starsBoughtFailed);
    }
}
