#pragma once
#include "libs/GuiSystem2/Vector2.h"

class GUIControl;

// The side a page arrow points to.
typedef int ARROW_TYPE;
const ARROW_TYPE ARROW_LEFT = 0;
const ARROW_TYPE ARROW_RIGHT = 1;

// A pulsing arrow picture near the top of the screen.
class TopMenuArrow_view {
public:
    explicit TopMenuArrow_view(ARROW_TYPE type);
    ~TopMenuArrow_view();
    TopMenuArrow_view(const TopMenuArrow_view&) = delete;
    TopMenuArrow_view& operator=(const TopMenuArrow_view&) = delete;

    void show();
    void hide();
    void update();
    // A brightness: the picture stays opaque.
    void setAlpha(float a);
    Vector2 getCenterPos() const;
    GUIControl* getHolder() const { return holder; }
    GUIControl* getArrow() const { return arrow; }

private:
    void createArrowGfx(ARROW_TYPE type);

    GUIControl* holder;
    GUIControl* arrow = nullptr;
    float phase;
    bool shown = false;
};
