#include "libs/GuiSystem2/VXButton.h"

#include "game/core/SoundDef.h"

namespace {
const float kPressGrowth = 1.025f;
} // namespace

VXButton::VXButton() {
    Down += event_handler(this, &VXButton::ButtonDown);
    Up += event_handler(this, &VXButton::ButtonUp);
    Enabled.Changed += event_handler(this, &VXButton::EnableChange);
    Parent.Changed += event_handler(this, &VXButton::ParentChange);
}

// The control's own destruction detaches it, which must not reach this part of it any more.
VXButton::~VXButton() { Parent.Changed -= event_handler(this, &VXButton::ParentChange); }

void VXButton::ButtonDown(EventData*) {
    if (presses++ > 0) return;
    sizeBeforePress = Size.Get();
    Size = sizeBeforePress * Vector2(kPressGrowth);
    Colour = GUIColour(0.6f, 0.6f, 0.6f, 0.9f);
    MakeVisualizeDirty();
}

// Up comes for every touch that began here, wherever it ends, so every release clicks audibly.
void VXButton::ButtonUp(EventData*) {
    if (presses > 0 && --presses == 0) {
        Size = sizeBeforePress;
        ShowRestColour();
    }
    SoundDef::I()->ntf_menu_button_click();
}

void VXButton::EnableChange(GUIControl*) { ShowRestColour(); }

// A detached control hears no more of its touches: nothing would release the press.
void VXButton::ParentChange(GUIControl*) {
    if (Parent.Get() || presses == 0) return;
    presses = 0;
    Size = sizeBeforePress;
    ShowRestColour();
}

void VXButton::ShowRestColour() {
    Colour = Enabled.Get() ? GUIColour(1.f, 1.f, 1.f, 1.f) : GUIColour(0.5f, 0.5f, 0.5f, 1.f);
    MakeVisualizeDirty();
}
