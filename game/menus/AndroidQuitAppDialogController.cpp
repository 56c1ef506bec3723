/*
 * Owns at most one quit dialog, opens or closes it on request, and polls its answer in update to
 * close it or quit the app.
 */
#include "game/menus/AndroidQuitAppDialogController.h"

#include "game/core/SoundController.h"
#include "game/core/UtilityController.h"
#include "game/menus/AndroidQuitAppDialog.h"
#include "game/platform/AndroidCommunication.h"

AndroidQuitAppDialogController::~AndroidQuitAppDialogController() { deleteDialog(); }

// Works as a toggle: a request while the dialog is open closes it and ignores the new flag.
void AndroidQuitAppDialogController::request_show(bool flag) {
    UtilityController* utility = UtilityController::I();
    utility->writeInfo("AndroidQuitAppDialogController::request_show", "");
    if (dialog) {
        utility->writeInfo("AndroidQuitAppDialogController::request_show A", "");
        deleteDialog();
        return;
    }
    utility->writeInfo("AndroidQuitAppDialogController::request_show B", "");
    dialog = new AndroidQuitAppDialog(flag);
}

void AndroidQuitAppDialogController::update() {
    if (!dialog) return;
    // Acting here, not in the button's callback, keeps the dialog from being deleted while its own
    // button is still running code.
    switch (dialog->getAnswer()) {
    case AndroidQuitAppDialog::CANCEL: callback_cancel(); break;
    case AndroidQuitAppDialog::QUIT: callback_quit(dialog->getFlag()); break;
    default: break;
    }
}

void AndroidQuitAppDialogController::callback_quit(bool) {
    if (!dialog) return;
    deleteDialog();
    SoundController::I()->request_stopBackgroundMusic();
    AndroidCommunication::I()->request_quit_app();
}

void AndroidQuitAppDialogController::callback_cancel() { deleteDialog(); }

// Clearing the pointer lets this be called again, as deleting null does nothing.
void AndroidQuitAppDialogController::deleteDialog() {
    delete dialog;
    dialog = nullptr;
}
