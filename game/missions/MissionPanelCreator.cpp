/*
 * Turns a mission into a ready panel: the arguments are checked, the holder is put at the slot's
 * height, and stars, texts and icon are handed over through the panel's setters. The caller gets
 * the pointer and has to delete the panel.
 */
#include "game/missions/MissionPanelCreator.h"

#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/missions/MissionBase.h"
#include "game/missions/MissionPanel.h"
#include "libs/GuiSystem2/FitToScreenController.h"

namespace {
const float kCentreY = 0.52f;
const float kSpacing = 0.23f;
} // namespace

// UPPER gives 0.52 + 0.23 = 0.75, CENTER 0.52 and LOWER 0.29, so a larger fraction is higher on
// the screen.
float MissionPanelCreator::getPanelY(MISSIONPANELTYPE type) { return kCentreY + (CENTER - type) * kSpacing; }

MissionPanel* MissionPanelCreator::createMissionPanel(MissionBase* mission, MISSIONPANELTYPE type, MissionMenu* owner,
                                                      bool markCompleted) {
    if (!mission) {
        UtilityController::I()->writeWarning("MissionPanelCreator::", "createMissionPanel", "ERROR");
        return nullptr;
    }
    // Callers may cast a slot number to the type, so a value outside the enum can arrive here.
    if (type < UPPER || type > LOWER) {
        UtilityController::I()->writeWarning("MissionMenu::", "createMissionPanel", "mission type was not recognized");
        return nullptr;
    }
    auto* panel = new MissionPanel(type == CENTER, owner);
    FitToScreenController::I()->ajustPos(panel->getHolder(), Vector2(0.5f, getPanelY(type)), nullptr);
    panel->setNumMedals(mission->getStars());
    panel->setTitle(mission->getMissionTitle());
    panel->setText1(mission->getMissionText1());
    panel->setText2(mission->getMissionText2());
    panel->setImage(mission->getIconGfxType());
    panel->setMissionAccomplished(mission->isAccomplished());
    // After a run the per-run missions start again, so their remaining amount would mislead.
    const bool afterRun = MenuLogicController::I()->isGameover();
    if (mission->showXToGo() && !(afterRun && mission->isResetable())) panel->setToGoInfo(mission->getXToGoString());
    // Must follow the to-go text, which the completed look replaces, and the other setters, since
    // it darkens only what is already there.
    if (markCompleted && mission->isAccomplished()) panel->ntf_completed();
    return panel;
}
