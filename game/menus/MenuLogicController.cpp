#include "game/menus/MenuLogicController.h"

#include "game/core/UtilityController.h"

void MenuLogicController::ntf_load_progress(float progress) {
    if (mState != LOAD) {
        UtilityController::I()->writeWarning("MenuLogicController", "ntf_load_progress", "mState != LOAD ");
        return;
    }
    mLoadProgress = progress;
}
