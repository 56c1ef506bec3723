#pragma once
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

// The star wallet's counter; so far only its holder, which the owner parents and places.
class MoneyStatsPanel {
public:
    MoneyStatsPanel(GUIControl*, Vector2) { holder.PassThrough = true; }

    GUIControl* getHolder() { return &holder; }
    void update() {}

private:
    GUIControl holder;
};
