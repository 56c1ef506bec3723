#pragma once
#include <string>
#include <utility>

#include "game/core/Singleton.h"
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/Property.h"

// The game's bridge to the platform store: the store's answers become events for whoever waits.
// It credits nothing; each listener decides what an answer means.
class StoreManager : public Singleton<StoreManager> {
public:
    static StoreManager* Instance() { return I(); }
    StoreManager();

    Event<std::string> ItemBought;
    // A failure and a cancel look the same here.
    Event<std::string> ItemFailed;
    Event<StoreManager*> ConnectionFailed;
    Property<StoreManager*, bool> IsOnline;

    // The flag is not read.
    void OnBuy(std::pair<std::string, bool> item);
    void OnFail(std::string productId);
    void OnCancel(std::string productId);
    // "" when the store has no price for the product.
    std::string GetItemPrice(std::string productId);
};
