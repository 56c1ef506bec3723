#pragma once
#include <string>

#include "libs/GuiSystem2/Vector2.h"

class GUIControl;
class VXGuiLabel;

// An in-game counter: an icon at a point of the screen and a white number that ends where the icon
// begins, both below a root on the in-game GUI.
class CounterControls {
public:
    // The label's box is five icons wide and the given fraction of the icon high.
    CounterControls(const std::string& sprite, const Vector2& at, const std::string& text, float labelHeight);
    ~CounterControls();
    CounterControls(const CounterControls&) = delete;
    CounterControls& operator=(const CounterControls&) = delete;

    GUIControl* root;
    GUIControl* icon;
    VXGuiLabel* label;
};
