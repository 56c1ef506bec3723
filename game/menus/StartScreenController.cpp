#include "game/menus/StartScreenController.h"

#include "game/core/SceneController.h"
#include "game/core/UtilityController.h"
#include "game/menus/ModalViewMessageController.h"
#include "game/menus/TouchController_startscreen2.h"
#include "game/services/AdController.h"

StartScreenController::~StartScreenController() { delete touchController; }

void StartScreenController::request_activate() {
    if (mState != INIT) {
        UtilityController::I()->writeWarning("StartScreenController", "request_activate", "already activated");
        return;
    }
    mState = ACTIVATED;
    AdController::I()->ntf_okayToShowAds(true);
}

void StartScreenController::update() {
    ModalViewMessageController::I()->update();
    switch (mState) {
    case ACTIVATED:
        touchController = new TouchController_startscreen2();
        mState = SHOWN;
        break;
    case UNLOADING:
        delete touchController;
        touchController = nullptr;
        mState = GAME_STARTED;
        SceneController::I()->runScene(SCENES::SCENE_GAME);
        break;
    default: break;
    }
}

void StartScreenController::ntf_swipe() {
    mIdle = false;
    ntf_unload();
}

void StartScreenController::ntf_unload() {
    AdController::I()->ntf_okayToShowAds(false);
    mState = UNLOADING;
}
