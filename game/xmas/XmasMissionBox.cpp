/*
 * Builds a mission's icon and text inside the given cell and adds a badge on demand. Showing a
 * result swaps the badge, plays a sound and kicks the spring; update() then turns the spring's
 * value into the badge's scale.
 */
#include "game/xmas/XmasMissionBox.h"

#include "game/core/SoundDef.h"
#include "game/xmas/XmasLayout.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
// Indexed by SHOW_STATE, so the order must match the enum; NONE has no sprite.
const char* const kBadges[] = {nullptr, "xmas/menu2/condition_done_yes", "xmas/menu2/condition_done_no"};
const float kKick = 0.2f;
} // namespace

XmasMissionBox::XmasMissionBox(const std::string& iconName, const std::string& text, GUIControl* cell)
    : label(nullptr), icon(XmasLayout::sprite(cell, iconName, Vector2(0.5f), Vector2(0.5f, 0.33f), cell)) {
    label = XmasLayout::label(text, 1, Vector2(0.5f), Vector2(0.8f, 0.275f) * cell->Size(),
                              GUIColour(1.f, 1.f, 1.f, 1.f), LABEL_SCALE_GROUP::SCALEGROUP_XMAS_MISSIONS, cell,
                              Vector2(0.5f, 0.8f));
}

XmasMissionBox::~XmasMissionBox() {
    // The badge sits on the icon, so it is deleted before it.
    delete badge;
    delete label;
    delete icon;
}

void XmasMissionBox::updateText(const std::string& text) { label->setText(text); }

void XmasMissionBox::request_show_accomplished(bool done) {
    set_accomplished_state(done ? SHOW_STATE::DONE : SHOW_STATE::NOT_DONE);
    SoundDef::I()->ntf_xmas_mission_wobble();
    spring.setSpringVel(kKick);
}

void XmasMissionBox::set_accomplished_state(SHOW_STATE::type state) {
    delete badge;
    badge = nullptr;
    // NONE, or a value outside the enum, just removes the badge and never reaches the table.
    if (state != SHOW_STATE::DONE && state != SHOW_STATE::NOT_DONE) return;
    badge = XmasLayout::sprite(icon, kBadges[state], Vector2(0.5f), Vector2(0.5f), icon);
}

void XmasMissionBox::update() {
    // Without a badge the spring is not advanced.
    if (!badge) return;
    const float v = spring.update();
    badge->Transform = Matrix3x3::CreateScale(v, v);
    badge->MakeVisualizeDirty();
}
