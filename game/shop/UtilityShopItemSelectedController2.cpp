/*
 * Keeps one flag for each of the three pre-run utilities and moves stars as the choice changes. A
 * toggle buys or refunds the tapped item through select or deselect, and when that succeeds it
 * refunds whichever other one was on. The state code is derived from the flags afterwards, so a
 * change to the flags has to be followed by updateCode or, as in reset, by setting the code
 * directly.
 */
#include "game/shop/UtilityShopItemSelectedController2.h"

#include <iostream>

#include "game/core/UtilityController.h"
#include "game/shop/ContinueController.h"
#include "game/shop/IngameValutaController.h"
#include "game/shop/Shop.h"
#include "game/shop/StarPayment.h"

namespace {
constexpr const char* kPrefix = "UtilityShopItemSelectedController2::";

void warn(const char* operation, const char* text) { UtilityController::I()->writeWarning(kPrefix, operation, text); }
} // namespace

void UtilityShopItemSelectedController2::initialize() {
    selected = {{ShopDef::UTILITY_HEADSTART, false},
                {ShopDef::UTILITY_HEADSTART_MEGA, false},
                {ShopDef::UTILITY_CONTINUE, false}};
}

bool UtilityShopItemSelectedController2::isSelected(ShopDef::SHOP_ITEM_TYPE item) const {
    const auto found = selected.find(item);
    if (found == selected.end()) {
        warn("isSelected", "ERORR");
        return false;
    }
    return found->second;
}

void UtilityShopItemSelectedController2::ntf_toggle(ShopDef::SHOP_ITEM_TYPE item) {
    // Maps each utility to the two that must go off when it comes on; an item without an entry is
    // rejected with a warning.
    static const std::map<ShopDef::SHOP_ITEM_TYPE, std::pair<ShopDef::SHOP_ITEM_TYPE, ShopDef::SHOP_ITEM_TYPE>>
        kOthers = {
            {ShopDef::UTILITY_HEADSTART, {ShopDef::UTILITY_HEADSTART_MEGA, ShopDef::UTILITY_CONTINUE}},
            {ShopDef::UTILITY_HEADSTART_MEGA, {ShopDef::UTILITY_HEADSTART, ShopDef::UTILITY_CONTINUE}},
            {ShopDef::UTILITY_CONTINUE, {ShopDef::UTILITY_HEADSTART, ShopDef::UTILITY_HEADSTART_MEGA}},
        };
    const auto others = kOthers.find(item);
    if (others == kOthers.end()) {
        warn("ntf_toggle", "type not recognized");
    } else {
        // The new item is paid for before the old one is refunded, so the refund cannot help to
        // pay. With 100 stars left, a selected head start worth 200 and a mega head start at 250,
        // the toggle fails and the head start stays selected.
        const bool toggled = isSelected(item) ? deselect(item) : select(item);
        if (toggled) {
            // An item that is already off makes deselect return at once, so these calls refund
            // nothing after a plain deselection.
            deselect(others->second.first);
            deselect(others->second.second);
        }
    }
    updateCode();
    writeDbg();
}

void UtilityShopItemSelectedController2::reset() {
    // Rebuilds the flags directly instead of calling deselect, which would pay the stars back.
    initialize();
    code = UTILITYSELECTION::NONE;
}

// Goes through ntf_toggle so that the stars, flags and code change together. The isSelected check
// is essential, because toggling an item that is off would buy it.
void UtilityShopItemSelectedController2::deselect_continue_and_headstart() {
    for (ShopDef::SHOP_ITEM_TYPE item :
         {ShopDef::UTILITY_CONTINUE, ShopDef::UTILITY_HEADSTART, ShopDef::UTILITY_HEADSTART_MEGA})
        if (isSelected(item)) ntf_toggle(item);
}

void UtilityShopItemSelectedController2::writeDbg() const {
    const auto line = [this](ShopDef::SHOP_ITEM_TYPE item, const char* name) {
        std::cout << (isSelected(item) ? " YES " : " NO ") << name << " SELECTED \n";
    };
    std::cout << " -- - -- \n";
    line(ShopDef::UTILITY_HEADSTART, "HEADSTART");
    line(ShopDef::UTILITY_HEADSTART_MEGA, "HEADSTART_MEGA");
    line(ShopDef::UTILITY_CONTINUE, "CONTINUE");
}

// The continue also needs its catalogue entry, although its price comes from ContinueController.
// Both callers take a negative result as a reason to stop before any stars move, while a price of
// 0 is valid.
int UtilityShopItemSelectedController2::priceOf(ShopDef::SHOP_ITEM_TYPE item, const char* operation) const {
    const ShopItemBase* base = Shop::I()->getShopItem(item);
    if (!base) {
        warn(operation, "itemBase == NULL");
        return -1;
    }
    return item == ShopDef::UTILITY_CONTINUE ? ContinueController::I()->getPrice() : base->getPrice(0);
}

// The pointer leads into the map, so a caller can test and change the flag with one lookup; it
// must not be kept across initialize, which replaces the contents.
bool* UtilityShopItemSelectedController2::flag(ShopDef::SHOP_ITEM_TYPE item, const char* operation) {
    const auto found = selected.find(item);
    if (found != selected.end()) return &found->second;
    warn(operation, "ERORR");
    return nullptr;
}

bool UtilityShopItemSelectedController2::select(ShopDef::SHOP_ITEM_TYPE item) {
    bool* on = flag(item, "select");
    // An item that is already on is not paid for a second time.
    if (!on || *on) return false;
    const int price = priceOf(item, "sellOrBuy");
    if (price < 0) return false;
    // The flag is set only after the payment went through, so a refused one leaves the selection
    // as it was.
    if (!StarPayment::pay(price)) return false;
    std::cout << "BUY : " << price << "\n";
    *on = true;
    return true;
}

bool UtilityShopItemSelectedController2::deselect(ShopDef::SHOP_ITEM_TYPE item) {
    bool* on = flag(item, "deselect");
    if (!on || !*on) return false;
    const int price = priceOf(item, "sellOrBuy");
    // Without a price the item stays selected and nothing is refunded.
    if (price < 0) return false;
    std::cout << "SELL : " << price << "\n";
    IngameValutaController::I()->ntf_earned(price);
    *on = false;
    return true;
}

// Reads the flags in a fixed order, so the continue would win if more than one were on, and with
// none on the code falls back to NONE.
void UtilityShopItemSelectedController2::updateCode() {
    if (isSelected(ShopDef::UTILITY_CONTINUE)) code = UTILITYSELECTION::CONTINUE;
    else if (isSelected(ShopDef::UTILITY_HEADSTART)) code = UTILITYSELECTION::HEADSTART;
    else if (isSelected(ShopDef::UTILITY_HEADSTART_MEGA)) code = UTILITYSELECTION::HEADSTART_MEGA;
    else code = UTILITYSELECTION::NONE;
}
