#pragma once
#include "libs/GuiSystem2/GUIControl.h"

// A control with press feedback: pressed it grows by 2.5 % and turns grey, released it returns to its
// size and colour and plays the menu click; disabled it is drawn grey. Owners subscribe to Click.
class VXButton : public GUIControl {
public:
    VXButton();
    ~VXButton() override;

private:
    void ButtonDown(EventData* data);
    void ButtonUp(EventData* data);
    void EnableChange(GUIControl* sender);
    void ParentChange(GUIControl* sender);
    // The colour at rest: white, or grey while disabled.
    void ShowRestColour();

    Vector2 sizeBeforePress;
    // Fingers on the button: the first press takes the size, the last release gives it back.
    int presses = 0;
};
