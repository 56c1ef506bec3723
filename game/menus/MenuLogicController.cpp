#include "game/menus/MenuLogicController.h"

#include "game/core/UtilityController.h"
#include "game/menus/MenuViewController.h"
#include "game/services/AdController.h"

void MenuLogicController::ntf_load_progress(float progress) {
    if (mState != LOAD) {
        UtilityController::I()->writeWarning("MenuLogicController", "ntf_load_progress", "mState != LOAD ");
        return;
    }
    mLoadProgress = progress;
}

void MenuLogicController::disable_pause_button() {
    if (MenuViewController* view = MenuViewController::I_DONT_CREATE_IF_NULL()) view->disable_pause_button();
}

void MenuLogicController::enable_pause_button() {
    if (MenuViewController* view = MenuViewController::I_DONT_CREATE_IF_NULL()) view->enable_pause_button();
}

void MenuLogicController::ntf_game_went_active() {
    mState = GAME;
    AdController::I()->ntf_okayToShowAds(false);
}
