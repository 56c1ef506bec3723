#include "game/menus/MenuLogicController.h"

#include "game/core/UtilityController.h"
#include "game/services/AdController.h"

void MenuLogicController::ntf_load_progress(float progress) {
    if (mState != LOAD) {
        UtilityController::I()->writeWarning("MenuLogicController", "ntf_load_progress", "mState != LOAD ");
        return;
    }
    mLoadProgress = progress;
}

void MenuLogicController::ntf_game_went_active() {
    mState = GAME;
    AdController::I()->ntf_okayToShowAds(false);
}
