/*
 * Builds a banner for one mission, animates it by one step per update and frees its controls in
 * onDestroy. A single phase angle drives both fades: the opacity is (cos(phase) + 1) / 2, which
 * rises from 0 to 1 between Pi and 2 Pi and falls back to 0 at 3 Pi. When the mission is not
 * found, the banner starts in DONE with no controls at all.
 */
#include "game/missions/MissionCompletedNotification2.h"

#include <algorithm>
#include <cmath>

#include "game/core/SoundController.h"
#include "game/core/UtilityController.h"
#include "game/menus/CentredLabel.h"
#include "game/menus/MenuViewController.h"
#include "game/menus/SkinControl.h"
#include "game/missions/MissionBase.h"
#include "game/missions/MissionController.h"
#include "game/xmas/XmasController.h"
#include "game/xmas/XmasMissionController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/MathHelper.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const SOUND_ID kSound = 77;
// Each fade covers an angle of Pi, so it takes 21 updates: 20 steps reach 3.0 and the 21st reaches
// 3.15.
const float kFadeStep = 0.15f;
const float kGlowTurn = 0.025f;
const Vector2 kPicture(0.f, 0.05f);
} // namespace

MissionCompletedNotification2::MissionCompletedNotification2(int missionType) : phase(MathHelper::Pi) {
    const auto type = static_cast<MissionDef::MISSION_TYPE>(missionType);
    const MissionBase* mission = XmasController::I()->isActive()
                                     ? XmasMissionController::I()->getMission_fromMissionEventIdx(type)
                                     : MissionController::I()->getMission_fromMissionEventIdx(type);
    if (!mission) {
        UtilityController::I()->writeWarning("MissionCompletedNotification2::", "MissionCompletedNotification2",
                                             "ERROR");
        // DONE makes update return before it touches the glow, which is still null here.
        state = DONE;
        return;
    }
    FitToScreenController* fit = FitToScreenController::I();
    holder = new GUIControl();
    holder->Parent = MenuViewController::I()->getGuiRoot();
    glow = createSkinControl("score menu/score_glow", holder, Vector2(0.5f, 0.5f), true);
    fit->ajustPos(glow, kPicture, nullptr);
    setImage(mission->getIconGfxType());
    setNumMedals(mission->getStars());
    label = createCentredLabel(texts.getLocalizedString("TXT__NOTIFICATION_MISSION_COMPLETE"), Vector2(0.9f, 0.04f),
                               GUIColour(1.f, 1.f, 1.f, 1.f), holder, Vector2(0.f, -0.125f));
    fit->ajustPos(holder, Vector2(0.5f, 0.75f), nullptr);
    glow->Transform = Matrix3x3::CreateScale(2.f, 2.f);
    // Gathered only now, because setImage and setNumMedals have to create the icon and the medals
    // first. The label is left out since setAlpha colours it through its own call.
    faded = {holder, glow, icon};
    faded.insert(faded.end(), medals.begin(), medals.end());
    SoundController::I()->request_playSound(kSound, false, 1.f);
}

void MissionCompletedNotification2::setImage(MISSION_GFX_TYPE::TYPE type) {
    delete icon;
    icon = createSkinControl(MissionDef::I()->getMissionIconGfxName(type), holder, Vector2(0.5f, 0.5f), true);
    FitToScreenController::I()->ajustPos(icon, kPicture, nullptr);
}

void MissionCompletedNotification2::setNumMedals(int count) {
    // A count of 0 or less still shows one medal.
    const int n = std::clamp(count, 1, 3);
    for (int i = 0; i < n; ++i) {
        GUIControl* medal = createSkinControl("goals menu/medal", holder, Vector2(0.5f, 0.5f), true);
        // The row is centred on the holder: three medals stand at -0.125, 0 and 0.125, two at
        // -0.0625 and 0.0625, a single one at 0.
        FitToScreenController::I()->ajustPos(medal, Vector2(i * 0.125f - (n - 1) * 0.0625f, -0.05f), nullptr);
        medals.push_back(medal);
    }
}

void MissionCompletedNotification2::update() {
    if (state == DONE) return;
    rotation += kGlowTurn;
    glow->Rotation = rotation;
    if (state == FADE_IN) {
        phase += kFadeStep;
        if (phase > 2.f * MathHelper::Pi) {
            // Set to the exact end of the fade, so that the opacity becomes a full 1 and the
            // fade-out starts from there.
            phase = 2.f * MathHelper::Pi;
            state = HOLD;
        }
        setAlpha((std::cos(phase) + 1.f) / 2.f);
    } else if (state == HOLD) {
        // Compared before it is decremented: starting at 40, the test first holds on the 42nd
        // update of the hold.
        if (hold-- < 0) state = FADE_OUT;
    } else {
        phase += kFadeStep;
        if (phase > 3.f * MathHelper::Pi) {
            phase = 3.f * MathHelper::Pi;
            state = DONE;
        }
        setAlpha((std::cos(phase) + 1.f) / 2.f);
    }
}

void MissionCompletedNotification2::setAlpha(float alpha) {
    for (GUIControl* control : faded) {
        control->Colour = GUIColour(1.f, 1.f, 1.f, alpha);
        control->MakeVisualizeDirty();
    }
    label->setColor(GUIColour(1.f, 1.f, 1.f, alpha));
}

// Deleting a control leaves its children, so each goes on its own.
void MissionCompletedNotification2::onDestroy() {
    delete label;
    for (GUIControl* medal : medals) delete medal;
    delete icon;
    delete glow;
    delete holder;
    // With the pointers nulled and the lists emptied, a second call deletes nothing.
    label = nullptr;
    medals.clear();
    faded.clear();
    icon = glow = holder = nullptr;
}
