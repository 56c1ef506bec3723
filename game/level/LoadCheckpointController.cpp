/*
 * Runs a level load as a small state machine that update() moves on, at most one state per call.
 * ntf_loadNewCheckpoint() only records a request, and the load starts once performLoadTask() has
 * set PERFORM. Then decide() picks a sub-step from the shop selections, updateLoading() is polled
 * until it answers 1 or more, and DONE tells the menus before clear() resets everything.
 * newCheckpoint lasts from the request to that clear(), so the request must come before the load
 * for decide() to see it.
 */
#include "game/level/LoadCheckpointController.h"

#include "game/core/SessionController.h"
#include "game/core/UtilityController.h"
#include "game/menus/MenuLogicController.h"
#include "game/missions/CheckpointController.h"
#include "game/shop/ShopDef.h"
#include "game/shop/UtilityShopItemSelectedController2.h"

namespace {
enum LOAD_STEP {
    NONE = 0,
    DECIDE = 1,
    SAME_RIVER = 2,
    SAME_RIVER_HEADSTART = 3,
    CONTINUE = 4,
    NEW_RIVER = 5,
    NEW_RIVER_HEADSTART = 6,
    NEW_RIVER_CONTINUE = 7
};
const int kTutorialWaitUpdates = 60;

bool selected(ShopDef::SHOP_ITEM_TYPE item) { return UtilityShopItemSelectedController2::I()->isSelected(item); }
bool headstartSelected() { return selected(ShopDef::UTILITY_HEADSTART) || selected(ShopDef::UTILITY_HEADSTART_MEGA); }
} // namespace

void LoadCheckpointController::clear() {
    newCheckpoint = false;
    state = INACTIVE;
    loadStep = NONE;
    waitCounter = 0;
}

void LoadCheckpointController::ntf_loadNewCheckpoint() {
    if (state != INACTIVE)
        UtilityController::I()->writeWarning("LoadCheckpointController::", "ntf_loadNewCheckpoint",
                                             "mState != INACTIVE");
    newCheckpoint = true;
    state = REQUESTED;
}

bool LoadCheckpointController::needLoadSession() const {
    // False only when continue is selected and no request is waiting.
    return state == REQUESTED || !selected(ShopDef::UTILITY_CONTINUE);
}

void LoadCheckpointController::update() {
    switch (state) {
    case PERFORM:
        state = LOADING;
        loadStep = DECIDE;
        break;
    case LOADING: {
        const float progress = updateLoading();
        // The end is told apart, so 1 itself is never shown.
        if (progress < 1.f) MenuLogicController::I()->ntf_load_progress(progress);
        else state = DONE;
        break;
    }
    case DONE:
        // The counter rises only during the tutorial: 60 updates see 0 to 59 and wait, the 61st
        // sees 60 and goes on.
        if (SessionController::I()->getTutorialActive() && waitCounter++ < kTutorialWaitUpdates) break;
        MenuLogicController::I()->ntf_load_end();
        MenuLogicController::I()->ntf_game_went_active();
        state = INACTIVE;
        clear();
        break;
    default: break;
    }
}

void LoadCheckpointController::decide() {
    const bool headstart = headstartSelected();
    const bool continued = selected(ShopDef::UTILITY_CONTINUE);
    // A headstart wins when continue is selected too.
    if (newCheckpoint) loadStep = headstart ? NEW_RIVER_HEADSTART : continued ? NEW_RIVER_CONTINUE : NEW_RIVER;
    else loadStep = headstart ? SAME_RIVER_HEADSTART : continued ? CONTINUE : SAME_RIVER;
    // CONTINUE alone keeps the run as it stands; NEW_RIVER_CONTINUE still resets it.
    if (loadStep != CONTINUE) SessionController::I()->goBackToTheBeginning();
}

float LoadCheckpointController::updateLoading() {
    switch (loadStep) {
    // Answering 0 shows the menus an empty bar first and leaves the chosen sub-step to the next
    // update.
    case DECIDE: decide(); return 0.f;
    case SAME_RIVER:
    case CONTINUE: return 1.f;
    case SAME_RIVER_HEADSTART:
    case NEW_RIVER_HEADSTART: return CheckpointController::I()->request_loadCheckpoint_environment_headstart();
    case NEW_RIVER:
    case NEW_RIVER_CONTINUE: return CheckpointController::I()->request_loadCheckpoint_environment_no_headstart();
    default: return 0.f;
    }
}
