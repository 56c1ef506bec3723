#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// A cosine-eased move of one control, slow at both ends; it stays at its end once done.
class MenuAnimation {
public:
    MenuAnimation(GUIControl* control, const Vector2& from, const Vector2& to, float speed);

    void update();
    bool done() const { return mDone; }

private:
    GUIControl* control;
    Vector2 from;
    Vector2 to;
    float phase;
    bool mDone = false;
    float speed;
};
