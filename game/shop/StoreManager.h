#pragma once
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/Property.h"

// The game's bridge to the platform store: the store's answers become events for whoever waits.
// It credits nothing; each listener decides what an answer means.
class StoreManager : public Singleton<StoreManager> {
public:
    static StoreManager* Instance() { return I(); }
    StoreManager();

    Event<StoreManager*> BuyStarted;
    Event<std::string> ItemBought;
    // A failure and a cancel look the same here.
    Event<std::string> ItemFailed;
    // Follows ItemFailed for a failure, not for a cancel.
    Event<StoreManager*> ConnectionFailed;
    Property<StoreManager*, bool> IsOnline;

    // An empty id starts nothing.
    void Buy(const std::string& productId);
    // Each answer settles the oldest running purchase of its product. An answer for a product with
    // no running purchase (a repeat, a stray id, an empty id) is refused with a warning and fires
    // nothing, so it can never credit stars. The flag is not read.
    void OnBuy(std::pair<std::string, bool> item);
    void OnFail(std::string productId);
    void OnCancel(std::string productId);
    // "" when the store has no price for the product.
    std::string GetItemPrice(std::string productId);

    bool CanBuy() const { return IsOnline; }
    void AppGotFocus();
    void InitItemInfo() {}
    bool itemsFetched() const { return true; }

    // The product of the last purchase started; "" before the first.
    const std::string& getPendingProduct() const { return pendingProduct; }
    // Purchases started and not answered yet, oldest first.
    const std::vector<std::string>& getRunningPurchases() const { return running; }

private:
    // Removes the oldest running purchase of the product; false, with a warning, when there is none.
    bool settle(const char* answer, const std::string& productId);

    std::string pendingProduct;
    std::vector<std::string> running;
};
