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

void MenuLogicController::disableMenuInteraction() {
    if (isActive()) MenuViewController::I()->disableMenuInteraction();
}

void MenuLogicController::enableMenuInteraction() {
    if (isActive()) MenuViewController::I()->enableMenuInteraction();
}

void MenuLogicController::disableCurl() {
    mCurlEnabled = false;
    disableMenuInteraction();
}

bool MenuLogicController::canCurlLeft() const { return isActive() && MenuViewController::I()->canCurlLeft(); }

bool MenuLogicController::canCurlRight() const { return isActive() && MenuViewController::I()->canCurlRight(); }

void MenuLogicController::curlBegin(bool turn) {
    if (!isActive()) return;
    MenuViewController::I()->ntf_touch_menu();
    if (turn) MenuViewController::I()->ntf_curl_begin();
}

void MenuLogicController::curlTo(float position, bool turn) {
    if (isActive() && turn) MenuViewController::I()->curl(position);
}

void MenuLogicController::curlDone(bool turn) {
    if (isActive() && turn) MenuViewController::I()->ntf_curl_done();
}
