#include "game/shop/StoreManager.h"

#include "game/platform/AndroidCommunication.h"
#include "game/services/FlurryController.h"

StoreManager::StoreManager() : IsOnline(this) { IsOnline = AndroidCommunication::I()->isOnline(); }

void StoreManager::OnBuy(std::pair<std::string, bool> item) {
    ItemBought(item.first);
    FlurryController::I()->ntf_purchase_process_sucess();
}

void StoreManager::OnFail(std::string productId) {
    FlurryController::I()->ntf_purchase_process_failed();
    ItemFailed(productId);
    FlurryController::I()->ntf_purchase_process_retry_when_failed();
    ConnectionFailed(this);
}

void StoreManager::OnCancel(std::string productId) {
    ItemFailed(productId);
    FlurryController::I()->ntf_purchase_process_cancel();
}

std::string StoreManager::GetItemPrice(std::string productId) {
    return AndroidCommunication::I()->getPriceAsString(productId);
}
