#pragma once
#include <vector>

#include "libs/GuiSystem2/Event.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/Vector2.h"

class SpringAnimator;
class VXGuiLabel;

// A springy button around a visual control and what is added to it: pressed, the group swells and
// darkens; released, it springs back. A click reaches the owner through `clicked` at the next update.
// The button owns the visual control, the added labels and controls.
class MenuButton {
public:
    Event<bool> clicked;

    explicit MenuButton(GUIControl* visual);
    ~MenuButton();
    MenuButton(const MenuButton&) = delete;
    MenuButton& operator=(const MenuButton&) = delete;

    // Placed at the fraction of the parent's size as its child, or unplaced on the button's holder.
    void add_VXGuiLabel(VXGuiLabel* l, const Vector2& f, GUIControl* parent);
    // The same; the control lets touches through to the visual below.
    void add_GUIControl(GUIControl* c, const Vector2& f, GUIControl* parent);

    // The owner's per-frame step.
    void update();
    GUIControl* getHolder() const { return holder; }
    // An inactive button ignores presses and clicks; what it shows stays as it is.
    void setActive(bool a) { active = a; }
    bool isActive() const { return active; }

private:
    void attach(GUIControl* c, const Vector2& f, GUIControl* parent);
    void tint(const GUIColour& colour);
    void onDown(GUIControl::EventData* data);
    void onUp(GUIControl::EventData* data);
    void onClick(GUIControl::EventData* data);

    std::vector<VXGuiLabel*> labels;
    std::vector<GUIControl*> controls;
    GUIControl* holder;
    SpringAnimator* spring;
    bool clickPending = false;
    bool active = true;
};
