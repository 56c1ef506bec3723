/*
 * Starts purchases through the platform layer and matches each answer to one that is still
 * running. The three answer handlers go through settle first, which drops an unmatched answer
 * before any event or statistic is sent.
 */
#include "game/shop/StoreManager.h"

#include <algorithm>

#include "game/core/UtilityController.h"
#include "game/platform/AndroidCommunication.h"
#include "game/services/FlurryController.h"

StoreManager::StoreManager() : IsOnline(this) { IsOnline = AndroidCommunication::I()->isOnline(); }

void StoreManager::Buy(const std::string& productId) {
    if (productId.empty()) return;
    BuyStarted(this);
    pendingProduct = productId;
    // Recorded before the platform call, so an answer that came back during that call would still
    // find its purchase.
    running.push_back(productId);
    AndroidCommunication::I()->InvokeBuy(productId.c_str());
    FlurryController::I()->ntf_purchase_process_begin(productId, itemsFetched());
}

void StoreManager::OnBuy(std::pair<std::string, bool> item) {
    if (!settle("OnBuy", item.first)) return;
    ItemBought(item.first);
    FlurryController::I()->ntf_purchase_process_sucess();
}

void StoreManager::OnFail(std::string productId) {
    if (!settle("OnFail", productId)) return;
    FlurryController::I()->ntf_purchase_process_failed();
    ItemFailed(productId);
    FlurryController::I()->ntf_purchase_process_retry_when_failed();
    ConnectionFailed(this);
}

void StoreManager::OnCancel(std::string productId) {
    if (!settle("OnCancel", productId)) return;
    ItemFailed(productId);
    FlurryController::I()->ntf_purchase_process_cancel();
}

std::string StoreManager::GetItemPrice(std::string productId) {
    return AndroidCommunication::I()->getPriceAsString(productId);
}

// The online state is sampled here and at construction, so CanBuy can lag behind the real
// connection in between.
void StoreManager::AppGotFocus() { IsOnline = AndroidCommunication::I()->isOnline(); }

bool StoreManager::settle(const char* answer, const std::string& productId) {
    const auto found = std::find(running.begin(), running.end(), productId);
    if (found == running.end()) {
        UtilityController::I()->writeWarning("StoreManager::", answer,
                                             " refused for \"" + productId + "\": no purchase of it is running");
        return false;
    }
    // Removes one entry, not every match: with A, B, A running, an answer for A leaves B, A, and
    // the second purchase of A can still be answered.
    running.erase(found);
    return true;
}
