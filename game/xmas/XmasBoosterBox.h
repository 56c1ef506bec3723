#pragma once
#include <string>

#include "game/xmas/XmasDayDef.h"
#include "libs/GuiSystem2/GUIControl.h"

class NumIndicator;
class VXButton;
class VXGuiLabel;

// One booster offer of the advent day page: its icon, which buys a unit, its title, price and the
// number of units owned.
class XmasBoosterBox {
public:
    XmasBoosterBox(GUIControl* frame, const Vector2& at, const std::string& icon, const std::string& title,
                   const std::string& price, int owned, BOOSTER_SLOT::TYPE slot);
    ~XmasBoosterBox();
    XmasBoosterBox(const XmasBoosterBox&) = delete;
    XmasBoosterBox& operator=(const XmasBoosterBox&) = delete;

    void update();
    void setBoosterNumber(int n);
    void enable() { enableIcon(true); }
    void disable() { enableIcon(false); }
    void request_buy_booster();

    VXButton* getIconButton() const { return iconButton; }
    NumIndicator* getCountBadge() const { return countBadge; }

private:
    void enableIcon(bool on);
    void IconClicked(GUIControl::EventData* data);

    GUIControl* holder;
    VXButton* iconButton;
    VXGuiLabel* titleLabel;
    VXGuiLabel* priceLabel;
    NumIndicator* countBadge;
    GUIControl* priceBackground;
    BOOSTER_SLOT::TYPE slot;
};
