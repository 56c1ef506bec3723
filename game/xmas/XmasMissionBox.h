#pragma once
#include <string>

#include "libs/GuiSystem2/SpringAnimator.h"

class GUIControl;
class VXGuiLabel;

// One mission of the advent day page: its icon and line, and the done or not-done badge that wobbles
// onto the icon when the run is evaluated.
class XmasMissionBox {
public:
    struct SHOW_STATE {
        enum type : int { NONE = 0, DONE = 1, NOT_DONE = 2 };
    };

    XmasMissionBox(const std::string& icon, const std::string& text, GUIControl* cell);
    ~XmasMissionBox();
    XmasMissionBox(const XmasMissionBox&) = delete;
    XmasMissionBox& operator=(const XmasMissionBox&) = delete;

    void updateText(const std::string& text);
    void request_show_accomplished(bool done);
    void set_accomplished_state(SHOW_STATE::type state);
    void update();

    GUIControl* getIcon() const { return icon; }
    GUIControl* getBadge() const { return badge; }
    VXGuiLabel* getLabel() const { return label; }

private:
    VXGuiLabel* label;
    GUIControl* icon;
    GUIControl* badge = nullptr;
    SpringAnimator spring{1.f, 1.f, 0.1f, 0.2f};
};
