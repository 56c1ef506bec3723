/*
 * Groups a visual control and its additions under one holder, so that scaling the holder moves
 * them as a unit. Touch events on the visual only set the spring's target, the tint and a pending
 * flag; the per-frame update applies the scale and reports the click.
 */
#include "libs/GuiSystem2/MenuButton.h"

#include "game/core/SoundDef.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const float kRest = 1.f;
const float kPressed = 1.05f;
const float kStiffness = 0.5f;
const float kDamping = 0.5f;
} // namespace

MenuButton::MenuButton(GUIControl* visual)
    : holder(new GUIControl()), spring(new SpringAnimator(kRest, kRest, kStiffness, kDamping)) {
    holder->NoSelfDraw = true;
    visual->Parent = holder;
    // The visual heads the list, so it is tinted and deleted along with the added controls.
    controls.push_back(visual);
    visual->Up += event_handler(this, &MenuButton::onUp);
    visual->Down += event_handler(this, &MenuButton::onDown);
    visual->Click += event_handler(this, &MenuButton::onClick);
}

MenuButton::~MenuButton() {
    delete holder;
    for (VXGuiLabel* l : labels) delete l;
    for (GUIControl* c : controls) delete c;
    delete spring;
}

void MenuButton::attach(GUIControl* c, const Vector2& f, GUIControl* parent) {
    // Without a parent, f is ignored and the control hangs on the holder.
    if (parent) FitToScreenController::I()->ajustPos(c, f, parent);
    c->Parent = parent ? parent : holder;
}

void MenuButton::add_VXGuiLabel(VXGuiLabel* l, const Vector2& f, GUIControl* parent) {
    attach(l->getHolder(), f, parent);
    labels.push_back(l);
}

void MenuButton::add_GUIControl(GUIControl* c, const Vector2& f, GUIControl* parent) {
    attach(c, f, parent);
    // Handlers sit on the visual alone, so a control above it must not take the touch.
    c->PassThrough = true;
    controls.push_back(c);
}

// Labels keep their own colours.
void MenuButton::tint(const GUIColour& colour) {
    for (GUIControl* c : controls) {
        c->Colour = colour;
        c->MakeVisualizeDirty();
    }
}

void MenuButton::onDown(GUIControl::EventData*) {
    if (!active) return;
    // Only the target changes here; update moves the scale towards it over the next frames.
    spring->setRestPos(kPressed);
    tint(GUIColour(0.75f, 0.75f, 0.75f, 1.f));
}

void MenuButton::onUp(GUIControl::EventData*) {
    if (!active) return;
    spring->setRestPos(kRest);
    tint(GUIColour(1.f, 1.f, 1.f, 1.f));
}

void MenuButton::onClick(GUIControl::EventData*) {
    if (!active) return;
    // The sound is requested at once, while the owner hears of the click in update, outside touch
    // handling.
    clickPending = true;
    SoundDef::I()->ntf_menu_button_click();
}

void MenuButton::update() {
    const float v = spring->update();
    holder->Transform = Matrix3x3::CreateScale(v, v);
    if (!clickPending) return;
    // Cleared before the event, so nothing is written to the button once the handler has run.
    // Several clicks before one update reach the owner as one.
    clickPending = false;
    clicked(true); // the owner may delete this button from its handler
}
