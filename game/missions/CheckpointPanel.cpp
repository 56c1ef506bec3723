/*
 * Lays out the rank panel and fills it with medals. The constructor reads the required count from
 * CheckpointController, creates the container, then the medal holders in two rows, and only then
 * adds one medal per star already earned. The holders vector sets both the capacity and the
 * filling order, and medalCount is the index of the next free holder. Later medals go through the
 * same addMedal path.
 */
#include "game/missions/CheckpointPanel.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "game/core/Globals.h"
#include "game/core/UtilityController.h"
#include "game/menus/FullGameAccomplishAward.h"
#include "game/menus/SkinControl.h"
#include "game/missions/CheckpointController.h"
#include "libs/GuiSystem2/FitToScreenController.h"
#include "libs/GuiSystem2/FontController.h"
#include "libs/GuiSystem2/GUIControl.h"
#include "libs/GuiSystem2/VXGuiLabel.h"

namespace {
const Vector2 kCentre(0.5f, 0.5f);
} // namespace

CheckpointPanel::CheckpointPanel() : holder(new GUIControl()) {
    CheckpointController* ranks = CheckpointController::I();
    // Must come first, since the rows and the name label take their measures from the container.
    createStarsPanel();
    const int need = ranks->getCurCheckpoint_numberStarsToAccomplish();
    // Row 0 takes the odd one: 7 medals give 4 holders in row 0 and 3 in row 1, and 1 medal gives
    // a single holder and an empty row 1.
    const int half = need / 2;
    createRowOfStars(need - half, 0);
    createRowOfStars(half, 1);

    const Vector2 size = container->Size();
    const GUIColour white(1.f, 1.f, 1.f, 1.f);
    nameLabel = new VXGuiLabel(ranks->getCheckpointName(), FontController::I()->getFont(FONT_TYPE::FONT_WITHOUT_STROKE, true),
                               1, kCentre, kCentre, Vector2(0.5f * size.x, 0.25f * size.y), &white, false,
                               LABEL_SCALE_GROUP::NO_SCALEGROUP);
    nameLabel->getHolder()->Parent = holder;
    FitToScreenController::I()->ajustPos(nameLabel->getHolder(), Vector2(0.f, 0.08f), nullptr);

    medalCount = 0;
    // Lowers a full count to one below the need, so it has to run before the count is read.
    ranks->BUGFIX3_request_check_if_fix_if_necessary();
    // A damaged store may hold any count; the panel has only so many containers.
    const int stored = ranks->getNumStars();
    // The upper bound is the number of holders, so the rows must exist by now; a negative count
    // shows as zero.
    const int shown = std::clamp(stored, 0, static_cast<int>(holders.size()));
    if (shown != stored)
        UtilityController::I()->writeWarning("CheckpointPanel::", "CheckpointPanel",
                                             " the stored medal count " + std::to_string(stored) + " is out of 0.." +
                                                 std::to_string(holders.size()) + "; showing " +
                                                 std::to_string(shown));
    for (int i = 0; i < shown; ++i) addMedal();
    createAccomplishGameAward();
}

CheckpointPanel::~CheckpointPanel() {
    // Children go before the controls they are parented to: medals before star holders, those
    // before the container, and the outer holder last.
    delete award;
    delete nameLabel;
    for (GUIControl* medal : medals) delete medal;
    for (GUIControl* starHolder : holders) delete starHolder;
    delete container;
    delete holder;
}

void CheckpointPanel::createStarsPanel() {
    container = createSkinControl("score menu/rank_container", holder, kCentre, true);
}

void CheckpointPanel::createRowOfStars(int count, int row) {
    // Zero marks the spacing as not yet computed, so both rows share one value.
    if (spacing == 0.f) spacing = Globals::I()->getTileSize() * FitToScreenController::I()->getScaleToFitBestFit();
    const Vector2 base = container->Size() * Vector2(0.5f, 0.56f);
    for (int i = 0; i < count; ++i) {
        GUIControl* starHolder = createSkinControl("score menu/medal_container", container, kCentre, true);
        // Centres the row on base.x: 4 holders sit at -1.5, -0.5, 0.5 and 1.5 spacings from it, 3
        // holders at -1, 0 and 1. Row 1 lies one spacing lower in y than row 0.
        starHolder->Position = Vector2(base.x - (count - 1) * spacing / 2 + i * spacing, base.y - row * spacing);
        holders.push_back(starHolder);
    }
}

void CheckpointPanel::createAccomplishGameAward() {
    const int completions = CheckpointController::I()->getNumTimesFullyCompletedGame();
    // Also covers a negative stored count; award then stays null, which the destructor's delete
    // accepts.
    if (completions < 1) return;
    award = new FullGameAccomplishAward(completions);
    award->getHolder()->Parent = container;
    award->getHolder()->Position = container->Size() * Vector2(0.85f, 0.8f);
}

void CheckpointPanel::addMedal() {
    // Guards the index below, as medalCount equals holders.size() once the panel is full.
    if (isAccomplished()) {
        std::cout << " mCurNumMedals: " << medalCount << std::endl;
        UtilityController::I()->writeWarning("CheckpointPanel::", "addMedal", "ERROR");
        return;
    }
    GUIControl* medal = createSkinControl("score menu/medal", holders[medalCount], Vector2(0.f, 0.f), true);
    medals.push_back(medal);
    ++medalCount;
}

Vector2 CheckpointPanel::getNextStarHolderWorldPos() {
    if (isAccomplished()) {
        UtilityController::I()->writeWarning("CheckpointPanel::", "getNextStarHolderWorldPos",
                                             "totMedals>= totHolders ERROR");
        return Vector2(0, 0);
    }
    // Holder positions are relative to the container, so the container does the conversion.
    return container->LocalToWorld(holders[medalCount]->Position());
}
