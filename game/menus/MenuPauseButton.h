#pragma once
#include "libs/GuiSystem2/GUIControl.h"

class VXButton;

// The pause button shown at the bottom-right corner while the run plays.
class MenuPauseButton {
public:
    MenuPauseButton();
    ~MenuPauseButton();
    MenuPauseButton(const MenuPauseButton&) = delete;
    MenuPauseButton& operator=(const MenuPauseButton&) = delete;

    GUIControl* getHolder() const;
    void update() {}
    void disable();
    void enable();

private:
    void ButtonClicked(GUIControl::EventData* data);

    VXButton* button;
};
