/*
 * Runs the points counter as a state machine, with one state handled in each update. The number
 * climbs to the total from PointsController, pops, and is then compared with the earlier points; a
 * higher total leads through the celebration states, otherwise the panel goes straight to DONE.
 * Wobble, glow rotation and spring advance on every update, whatever the state. The owner drives
 * it by calling ntf_needUpdate() and then update(), and polls done() or done_wobbling().
 */
#include "game/menus/BigNumberPanel.h"

#include "game/core/Globals.h"
#include "game/core/SoundDef.h"
#include "game/core/UtilityController.h"
#include "game/level/ParticleController2.h"
#include "game/menus/MenuLogicController.h"
#include "game/menus/StartScreenSprites.h"
#include "game/run/PointsController.h"
#include "game/xmas/XmasController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/SpringAnimator.h"
#include "libs/GuiSystem2/VXGuiLabel.h"
#include "runtime/engine/Layer.h"

namespace {
const int kStep = 32;
const int kParticleZ = 13;
const float kTwoPi = 6.2831855f;

// Places the system at mid-width and at a fraction of the screen height; a fraction above 1, such
// as 1.1, lies outside the screen. Without an active layer there is nothing to attach to, so
// nothing starts.
void startParticles(ParticleController2::PARTICLESYS_TYPE type, float heightFraction) {
    eng::Layer* layer = Globals::I()->getActiveLayer();
    if (!layer) return;
    const eng::Size screen = Globals::I()->getScreenSize();
    ParticleController2::I()->create(type, eng::Point(0.5f * screen.width, heightFraction * screen.height),
                                     layer, kParticleZ);
}
} // namespace

BigNumberPanel::BigNumberPanel()
    : holder(new GUIControl()), glow(new GUIControl()), pointsLabel(nullptr),
      spring(new SpringAnimator(1.f, 0.f, 0.05f, 0.1f)) {
    holder->PassThrough = true;
    glow->Parent = holder;
    StartScreenSprites::setSprite(glow, "score menu/score_glow");
    glow->Pivot = Vector2(0.5f, 0.5f);
    glow->Transform = Matrix3x3::CreateScale(4.f, 4.f);
    glow->Colour = GUIColour(static_cast<unsigned char>(255), 255, 255, 63);
    FitToScreenController::I()->ajustSize(glow, 1.f);

    const Vector2 glowSize = glow->Size.Get();
    pointsLabel = new VXGuiLabel(UtilityController::I()->intToString(PointsController::I()->get(), true),
                                 FontController::I()->getFont(FONT_TYPE::FONT_BIG_NUMBERS, true), 1,
                                 Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                 Vector2(3.f * glowSize.x, 0.75f * glowSize.y), nullptr, false,
                                 LABEL_SCALE_GROUP::NO_SCALEGROUP);
    pointsLabel->getHolder()->Parent = holder;
    wobble.setup();
}

BigNumberPanel::~BigNumberPanel() {
    // Labels and glow hang on the holder, so they go before it. The hi-score label may still be
    // null, which delete accepts.
    delete pointsLabel;
    delete hiScoreLabel;
    delete glow;
    delete holder;
    delete spring;
}

// HISCORE_DONE lasts until the next update, which moves on to DONE whether or not anyone asked.
// The caller must therefore poll between updates or it misses the one true answer.
bool BigNumberPanel::done_wobbling() {
    if (state != HISCORE_DONE) return false;
    state = HISCORE_REPORTED;
    return true;
}

void BigNumberPanel::update() {
    spring->update();
    wobble.update();
    const float s = wobble.getScaleX(1.f);
    pointsLabel->getHolder()->Transform = Matrix3x3::CreateScale(s, s);
    glowAngle += 0.02f;
    glow->Rotation = glowAngle;

    switch (state) {
    case COUNTING: count(); break;
    case COUNTED: counted(); break;
    case CHECK_HISCORE: {
        PointsController* points = PointsController::I();
        // The comparison is strict, so equalling the earlier points is no hi-score.
        state = points->get() > points->get_pointsBeforeNewEvaluation() ? HISCORE : DONE;
        break;
    }
    case HISCORE: celebrate(); break;
    case HISCORE_SWING:
        // phase is just a timer here: from pi it takes 32 steps of 0.1 to pass 2 pi.
        phase += 0.1f;
        if (phase > kTwoPi) {
            phase = kTwoPi;
            state = HISCORE_SETTLE;
        }
        break;
    case HISCORE_SETTLE:
        // The test reads the counter before raising it, so the first celebration leaves this state
        // on its 62nd update.
        if (settleCounter++ > 60) state = HISCORE_DONE;
        break;
    case HISCORE_DONE:
    case HISCORE_REPORTED: state = DONE; break;
    default: break;
    }

    // This runs after the switch, so a label created in this update already gets the spring's
    // scale.
    if (hiScoreLabel) {
        const float v = spring->getVal();
        hiScoreLabel->getHolder()->Transform = Matrix3x3::CreateScale(v, v);
    }
}

void BigNumberPanel::count() {
    const int target = PointsController::I()->get();
    int step = target - shownValue;
    // A gap below 32 is closed in one step and ends the count. From 0 to 100 the label shows 32,
    // 64, 96 and 100. A gap of exactly 32 needs one more update with a step of 0, and a total
    // below the shown value is reached at once.
    if (step >= kStep) step = kStep;
    else state = COUNTED;
    // The old value is tested, so the tick sounds on every seventh counting update.
    if (tickCounter++ > 5) {
        tickCounter = 0;
        SoundDef::I()->ntf_score_count_pling();
    }
    shownValue += step;
    if (skip) {
        shownValue = target;
        state = COUNTED;
    }
    pointsLabel->setText(UtilityController::I()->intToString(shownValue, true));
}

void BigNumberPanel::counted() {
    // While this is active the panel skips the sound, the pop and the hi-score check, so hiScore
    // keeps its value.
    if (XmasController::I()->isActive()) {
        state = DONE;
        return;
    }
    SoundDef::I()->ntf_menu_points();
    MenuLogicController* logic = MenuLogicController::I();
    if (logic->isGameover() && !logic->isMenuEnteredFromStartScreen())
        startParticles(ParticleController2::PST_BIG_BLING, 0.8f);
    wobble.resetAndPlay(false);
    state = CHECK_HISCORE;
}

void BigNumberPanel::celebrate() {
    startParticles(ParticleController2::PST_NEW_HISCORE, 1.1f);
    SoundDef::I()->ntf_new_hiscore();
    state = HISCORE_SWING;
    createHiScoreLabel();
    spring->setSpringVel(0.5f);
    hiScore = true;
}

void BigNumberPanel::createHiScoreLabel() {
    // A later celebration reuses the label, which the destructor deletes once.
    if (hiScoreLabel) return;
    const Vector2 glowSize = glow->Size.Get();
    const GUIColour colour(static_cast<unsigned char>(252), 178, 76, 255);
    hiScoreLabel = new VXGuiLabel(services.getLocalizedString("TXT__NEW_HI_SCORE"),
                                  FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true), 1,
                                  Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f),
                                  Vector2(2.f * glowSize.x, 0.4f * glowSize.y), &colour, false,
                                  LABEL_SCALE_GROUP::NO_SCALEGROUP);
    hiScoreLabel->getHolder()->Parent = holder;
    FitToScreenController::I()->ajustPos(hiScoreLabel->getHolder(), Vector2(0.f, -0.075f), nullptr);
}
