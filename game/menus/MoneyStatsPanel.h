#pragma once
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

// The star-wallet counter; for now only its holder, which the owner parents and places.
class MoneyStatsPanel {
public:
    MoneyStatsPanel(GUIControl*, const Vector2&) { holder.PassThrough = true; }
    GUIControl* getHolder() { return &holder; }
    void update() {}

private:
    GUIControl holder;
};
