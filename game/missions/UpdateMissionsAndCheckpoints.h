#pragma once
#include "libs/GuiSystem2/GUIControl.h"

// The after-run exchange of missions and medals on the score page; it shows nothing yet and is done at
// once.
class UpdateMissionsAndCheckpoints {
public:
    GUIControl* getHolder() { return &holder; }
    // True when the exchange has finished.
    bool update() { return true; }

private:
    GUIControl holder;
};
