/*
 * Shows the star count and animates it. Requests set the text and may start the wobble, and
 * update() then applies the wobble's scale to the label each frame. The controls are built on
 * first use, so the public operations go through initialize().
 */
#include "game/run/StarsPanel.h"

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleController2.h"
#include "game/run/CounterControls.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Layer.h"

namespace {
const int kParticleZ = 13;
} // namespace

StarsPanel::StarsPanel() { wobble.setup(); }

StarsPanel::~StarsPanel() { delete controls; }

void StarsPanel::initialize() {
    // Makes repeated calls harmless; a second build would leak the first controls.
    if (controls) return;
    controls = new CounterControls("ingame signs/gui_star", Vector2(0.87f, 0.95f), "9", 0.75f);
    const Vector2 at = controls->icon->Position.Get();
    starPos = eng::Point(at.x, at.y);
}

void StarsPanel::request_setNewScore(int n, bool animate) {
    initialize();
    controls->label->setText(UtilityController::I()->intToString(n, true));
    // The text is already set here, so a reset changes the number without wobble or burst.
    if (!animate) return;
    wobble.resetAndPlay(false);
    ParticleController2::I()->create(ParticleController2::PST_STAR_HIT_COUNTER, starPos, Globals::I()->getActiveLayer(),
                                     kParticleZ);
}

void StarsPanel::update() {
    initialize();
    wobble.update();
    const float s = wobble.getScaleX(1.f);
    GUIControl* holder = controls->label->getHolder();
    holder->Transform = Matrix3x3::CreateScale(s, s);
    holder->MakeVisualizeDirty();
}

eng::Point StarsPanel::getStarPos() {
    initialize();
    return starPos;
}
