/*
 * Keeps one flag that a game over raises and that a modal message, the rating prompt or an ad
 * lowers, so among these notices the latest wins.
 */
#include "game/services/ShareDiplomaController.h"

#include "game/core/Globals.h"
#include "game/platform/ServerInfo.h"

void ShareDiplomaController::update() {
    // Counts down to -1 and rests there, however often update() runs.
    if (cooldown >= 0) --cooldown;
}

void ShareDiplomaController::ntf_gameOver() {
    writeDbg("ntf_gameOver: a diploma is due");
    show = true;
}

void ShareDiplomaController::ntf_modalViewShowing() {
    writeDbg("ntf_modalViewShowing: a modal message shows");
    show = false;
}

void ShareDiplomaController::ntf_appiratorShowing() {
    writeDbg("ntf_appiratorShowing: the rating prompt shows");
    show = false;
}

void ShareDiplomaController::ntf_adShowing() {
    writeDbg("ntf_adShowing: an ad shows");
    show = false;
}

bool ShareDiplomaController::readyToShow() {
    show = Globals::I()->isSimulator();
    if (ServerInfo::I()->getShowDiplomaSetting_cooldown() < 0 || cooldown > 0) show = false;
    return show;
}
