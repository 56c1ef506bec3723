/*
 * Animates two sprites from one handler of the holder's Update event: a sign that grows or shrinks
 * with the idle state and bounces, and a chaser that crosses the screen back and forth. Progress
 * values advanced by elapsed time drive both. The sign is handled first, because the start delay
 * returns before the chaser's part.
 */
#include "game/menus/StartScreeen_overlay.h"

#include <cmath>

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/menus/StartScreenController.h"
#include "game/menus/StartScreenSprites.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUISkin.h"
#include "libs/GuiSystem2/MathHelper.h"
#include "libs/GuiSystem2/Matrix3x3.h"
#include "libs/GuiSystem2/TransitionHelper.h"

namespace {
const float kScaleRate = 5.f;
const float kBouncePeriod = 3.f; // seconds; each bounce lasts one
const float kBounceShare = 0.06f; // of the screen height
const float kCrossing = 3.f;      // seconds
// That is 0.5% per frame, so at 60 frames a second the wait at an edge averages 200 frames, a
// little over 3 seconds.
const float kTurnChance = 5.f;    // in 1000, per frame at an edge
const float kOffside = 0.6f;      // of the chaser's width beyond each edge
const float kStep = 0.1f;         // of a crossing: ten steps
const float kBobShare = 0.07f;    // of the screen height

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }
float ease(float t) { return TransitionHelper::HermiteInterpolate(t, 0, 1, 0, 1, 0, 0); }

// At an edge the chaser turns with a small chance per frame, growling as it goes.
bool turns() {
    if (MathHelper::Random(0, 1000) >= kTurnChance) return false;
    SoundDef::I()->ntf_startscreen_pelinora_shadow();
    return true;
}
} // namespace

StartScreeen_overlay::StartScreeen_overlay(MENU_TYPE type) : StartScreenItem(type) {
    init();
    StartScreenController::I()->SwipeEvent += event_handler(this, &StartScreeen_overlay::SwipeStarted);
}

StartScreeen_overlay::~StartScreeen_overlay() {
    if (StartScreenController* flow = StartScreenController::existing())
        flow->SwipeEvent -= event_handler(this, &StartScreeen_overlay::SwipeStarted);
    delete sign;
    delete chaser;
}

void StartScreeen_overlay::init() {
    sign = new GUIControl();
    StartScreenSprites::place(sign, "Start menu/swipetostart", Vector2(0.5f, 0.5f), Vector2(0.5f, 0.51f), nullptr, 1.f);
    // The bounce is added to this fixed place each frame; adding it to the current position would
    // make the sign drift.
    signBase = sign->Position.Get();
    sign->Parent = holder;

    box = GUISkin::Skin()->Rect("Start menu/pelinora");
    // Swapping left and right flips the picture, so one sprite serves both directions.
    mirroredBox = Box(box.right, box.top, box.left, box.bottom);
    chaser = new GUIControl();
    chaser->TextureBox = box;
    chaser->Size = GUISkin::Skin()->SizeFromRect(box) * 2.f;
    chaser->Pivot = Vector2(0.5f, 0.3f);
    // Parked left of the screen until the start delay has run out.
    chaser->Position = Vector2(-chaser->Size.Get().x, 0);
    chaser->PassThrough = true;
    FitToScreenController::I()->ajustSize(chaser, 1.f);
    chaser->Parent = holder;
    holder->Update += event_handler(this, &StartScreeen_overlay::UpdateLoop);
}

void StartScreeen_overlay::UpdateLoop(GUIControl::UpdateData data) {
    const float dt = data.dt;
    const float w = Globals::I()->getScreenWidth();
    const float h = Globals::I()->getScreenHeight();
    const bool idle = StartScreenController::I()->mIdle;
    signProgress = clamp01(signProgress + (idle ? kScaleRate : -kScaleRate) * dt);
    // The small addend keeps the scale off 0, where the matrix would have no inverse.
    const float s = ease(signProgress) + 0.0001f;
    sign->Transform = Matrix3x3::CreateScale(s, s);
    bounceTimer = std::fmod(bounceTimer + dt, kBouncePeriod);
    // The timer runs from 0 to 3 but is capped at 1 here: at 0.4 s the bounce is under way, at 2.5
    // s it is held at its end.
    sign->Position = signBase + Vector2(0, TransitionHelper::punch(kBounceShare * h, std::fmin(bounceTimer, 1.f)));

    if (startDelay > 0.f) {
        startDelay -= dt;
        return;
    }
    const float g = dt / kCrossing;
    if (walkingLeft) {
        walkProgress -= g;
        if (walkProgress <= 0.f) {
            // Progress is held at the edge and the chance is drawn again each frame until the
            // chaser turns.
            walkProgress = 0.f;
            if (turns()) walkingLeft = false;
        }
    } else {
        walkProgress += g;
        if (walkProgress >= 1.f) {
            walkProgress = 1.f;
            if (turns()) walkingLeft = true;
        }
    }
    const float width = chaser->Size.Get().x;
    // On a screen 1000 wide, a chaser of width 200 goes from -120 to 1120. Half its width is 100,
    // so it is fully out of sight at both ends.
    const float x =
        Vector2::Lerp(Vector2(-kOffside * width, 0), Vector2(w + kOffside * width, 0), ease(walkProgress)).x;
    // Folds each tenth of the crossing into a rise and a fall: progress 0.23 leaves 0.03 and gives
    // 0.6, and 0.27 leaves 0.07 and gives 0.6 again. The peak at 0.05 lifts the chaser by 7% of
    // the screen height.
    float m = std::fmod(walkProgress, kStep);
    m = m <= kStep / 2 ? m / (kStep / 2) : 1.f - (m - kStep / 2) / (kStep / 2);
    const float y = h * std::fabs(ease(m)) * kBobShare;
    chaser->Position = Vector2(x, y);
    chaser->TextureBox = walkingLeft ? box : mirroredBox;
}
