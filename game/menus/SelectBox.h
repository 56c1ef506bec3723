#pragma once
#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class MenuButton;

// One choice of the continue dialog: a framed box with two lines that reports its type when tapped.
class SelectBox {
public:
    enum TYPE { BUY = 0, WATCH_VIDEO = 1 };

    Event<TYPE> clickEvent;

    SelectBox(const Vector2& size, TYPE type);
    ~SelectBox();
    SelectBox(const SelectBox&) = delete;
    SelectBox& operator=(const SelectBox&) = delete;

    // The button's click arrives one update after the tap.
    void update();
    GUIControl* getHolder() const { return holder; }
    void callback_button_click_shop(bool);

private:
    GUIControl* holder;
    MenuButton* button;
    Vector2 size;
    TYPE type;
};
