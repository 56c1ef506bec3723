#pragma once
#include "libs/GuiSystem2/GUIControl.h"

// The badge of how often the game was completed; it shows nothing yet.
class FullGameAccomplishAward {
public:
    explicit FullGameAccomplishAward(int) {}
    GUIControl* getHolder() { return &holder; }

private:
    GUIControl holder;
};
