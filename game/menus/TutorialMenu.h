#pragma once
#include "libs/GuiSystem2/GUIControl.h"

// The hint that the goals page shows during the tutorial; it shows nothing yet.
class TutorialMenu {
public:
    explicit TutorialMenu(bool) {}
    GUIControl* getHolder() { return &holder; }

private:
    GUIControl holder;
};
