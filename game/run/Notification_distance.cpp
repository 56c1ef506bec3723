/*
 * Shows a milestone's number and text between two stars over a turning glow, and plays a sound
 * once when built. All controls hang from one root, which is therefore made first. update then
 * walks through the stages: phase times the first and the last, holdTimer the one between, and
 * stage 3 makes the entity done.
 */
#include "game/run/Notification_distance.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SoundController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const float kPi = 3.14159265358979f;
// A stage timed by phase covers pi, which takes 21 updates: 20 steps reach 3.0, the 21st 3.15.
const float kPhaseStep = 0.15f;
const float kGlowStep = 0.025f;
const SOUND_ID kPassedSound = 76;
const GUIColour kWhite(1.f, 1.f, 1.f, 1.f);
const GUIColour kGold(0.95f, 0.85f, 0.f, 1.f);
} // namespace

Notification_distance::Notification_distance(int metres) : phase(kPi) {
    root = new GUIControl();
    root->Parent = MenuViewController::I()->getGuiRoot();
    FitToScreenController::I()->ajustPos(root, Vector2(0.5f, 0.85f), nullptr);
    glow = createSprite("score menu/score_glow", Vector2(0.f, 0.f));
    glow->Transform = Matrix3x3::CreateScale(2.f, 2.f);
    // Offsets count from the root at half the screen width, so the stars stand at 0.2 and 0.8 of
    // it.
    leftStar = createSprite("goals menu/goal_reach", Vector2(-0.3f, 0.f));
    rightStar = createSprite("goals menu/goal_reach", Vector2(0.3f, 0.f));
    numberLabel = createLabel(UtilityController::I()->intToString(metres, true), true);
    textLabel = createLabel(services.getLocalizedString("TXT__INGAME_METER_NOTIFICATION"), false);
    SoundController::I()->request_playSound(kPassedSound, false, 1.f);
}

// Centred on a point given in fractions of the screen.
GUIControl* Notification_distance::createSprite(const std::string& name, const Vector2& at) {
    auto* c = new GUIControl();
    c->Parent = root;
    c->Size = GUISkin::Skin()->SizeFromRect(name);
    c->TextureBox = GUISkin::Skin()->Rect(name);
    c->Pivot = Vector2(0.5f, 0.5f);
    FitToScreenController::I()->ajustPos(c, at, nullptr);
    FitToScreenController::I()->ajustSize(c, 1.f);
    return c;
}

// The number ends and the text begins at the same point, just right of the centre.
VXGuiLabel* Notification_distance::createLabel(const std::string& text, bool number) {
    const Vector2 side(number ? 1.f : 0.f, 0.5f);
    // A 640 by 960 screen gives each label a box of 320 by 38.4.
    const Vector2 box = Vector2(Globals::I()->getScreenSize()) * Vector2(0.5f, 0.04f);
    auto* label = new VXGuiLabel(text, FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true),
                                 number ? 2 : 0, side, side, box, number ? &kWhite : &kGold, false,
                                 LABEL_SCALE_GROUP::NO_SCALEGROUP);
    label->getHolder()->Parent = root;
    FitToScreenController::I()->ajustPos(label->getHolder(), Vector2(0.05f, 0.f), nullptr);
    return label;
}

void Notification_distance::update() {
    // Without this return the glow would go on turning, and the last branch, which takes every
    // stage but 0 and 1, would keep running.
    if (stage == 3) return;
    glowAngle += kGlowStep;
    glow->Rotation = glowAngle;
    if (stage == 0) {
        phase += kPhaseStep;
        if (phase > 2 * kPi) {
            // Cutting off the overshoot lets the last stage start at exactly 2 pi, so it takes 21
            // updates as well.
            phase = 2 * kPi;
            stage = 1;
        }
    } else if (stage == 1) {
        // The test sees the value before the decrement: 60 down to 0 makes 61 waiting updates, and
        // the 62nd, seeing -1, ends the hold. With 21 on either side the total is 104.
        if (holdTimer-- < 0) stage = 2;
    } else {
        phase += kPhaseStep;
        if (phase > 3 * kPi) {
            phase = 3 * kPi;
            stage = 3;
        }
    }
}

// Deleting a control leaves its children, so each goes on its own.
void Notification_distance::onDestroy() {
    delete numberLabel;
    delete textLabel;
    delete glow;
    delete leftStar;
    delete rightStar;
    delete root;
    // A second call then deletes nothing, but an update before stage 3 would write through the
    // null glow.
    numberLabel = textLabel = nullptr;
    glow = leftStar = rightStar = root = nullptr;
}
