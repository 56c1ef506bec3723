#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class SpringAnimator;
class VXGuiLabel;

// The star total of the shop, get-stars and advent day pages: a left-aligned number that swells on a
// spring whenever the wallet changes. The owner parents and places the holder.
class MoneyStatsPanel {
public:
    // The label's box is the fraction of the parent's size; nothing is attached to the parent.
    MoneyStatsPanel(GUIControl* parent, const Vector2& sizeFraction);
    ~MoneyStatsPanel();
    MoneyStatsPanel(const MoneyStatsPanel&) = delete;
    MoneyStatsPanel& operator=(const MoneyStatsPanel&) = delete;

    void update();
    GUIControl* getHolder() const { return holder; }
    VXGuiLabel* getLabel() const { return label; }

private:
    GUIControl* holder;
    VXGuiLabel* label;
    // -1, so the first update writes the total even when it is 0.
    int shownTotal = -1;
    SpringAnimator* spring;
};
